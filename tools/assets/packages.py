"""Zips the package assets of the earlier steps, and writes the manifest that lists the packages."""

import io
import zipfile
from pathlib import Path

from step import BuildError, as_bytes, digest

INPUTS = []

FOLDER = "AssetBundles"
# The game reads the first from the data folder, and asks a content server for the one named after its platform.
MANIFEST_PACKAGES = ["Android", "StandaloneLinux"]
MANIFEST_ASSET = "assetbundlemanifest.txt"
ASSET_LIST = "asset_list"
HASH_DIGITS = 32


def make_package(listed, contents):
    """The same files always give the same bytes, so a package's hash changes only when it does."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, content in {ASSET_LIST: "".join(f"{name}\n" for name in listed), **contents}.items():
            method = zipfile.ZIP_DEFLATED if name.endswith((".json", ".txt", ".xml", ".atlas")) else zipfile.ZIP_STORED
            archive.writestr(zipfile.ZipInfo(name), as_bytes(content), method)
    return buffer.getvalue()


def run(step):
    packages = {}
    for asset in (asset for assets in step.earlier("package_assets") for asset in assets):
        assets = packages.setdefault(asset["package"], {})
        if assets.setdefault(asset["name"], asset) is not asset:
            raise BuildError(f"{asset['package']}/{asset['name']}", None, "two sources make this package asset")

    manifest = ""
    for name in sorted(packages):
        assets = sorted(packages[name].values(), key=lambda asset: not asset["first"])
        listed = [asset["name"] for asset in assets if asset["listed"]]
        content = make_package(listed, {asset["name"]: Path(asset["file"]) for asset in assets})
        step.write_data(f"{FOLDER}/{name}", content)
        manifest += f"{name} {digest(content)[:HASH_DIGITS]}\n"
    for name in MANIFEST_PACKAGES:
        step.write_data(f"{FOLDER}/{name}", make_package([MANIFEST_ASSET], {MANIFEST_ASSET: manifest}))
