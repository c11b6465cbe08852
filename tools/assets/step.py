"""What a step of the asset build is given, and how it fails.

A step is a module listed in build.py, with `INPUTS` (the folders it reads, relative to the asset sources)
and `run(step)`. It runs again only when those folders or the build's own code change, or, if it looked at
what earlier steps made, when that changes. Files that it no longer writes are removed. A step that depends on
anything else also has `stamp(source)`, a text that changes when that does.
"""

import hashlib
import os
import re
from pathlib import Path

PACKAGE_NAME = re.compile(r"[A-Za-z0-9_]+")


class BuildError(Exception):
    """A fault in a source file. `line` counts from 1, and is None for the file as a whole."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}" if line else f"{path}: {message}")


def digest(*parts):
    """The SHA-256, in hexadecimal, of texts and bytes."""
    return hashlib.sha256(b"\0".join(as_bytes(part) for part in parts)).hexdigest()


def as_bytes(content):
    """Content is bytes, a text, or the Path of a file to copy."""
    if isinstance(content, Path):
        return content.read_bytes()
    return content.encode() if isinstance(content, str) else content


def write_file(path, content):
    """Replaces the file in one step, so that a running game or another build never sees half of it."""
    content = as_bytes(content)
    if path.is_file() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(content)
    temporary.replace(path)


def empty_record():
    return {
        "files": [],  # everything written
        "resources": {},  # resource path -> file in the data folder
        "atlases": {},  # resource folder -> file in the data folder
        "sprites": [],  # "<resource folder or package>/<name>"
        "package_assets": [],  # {"package", "name", "file", "digest", "listed", "first"}
    }


class Step:
    def __init__(self, name, options, earlier_records):
        self.source = options.source
        self.out = options.out
        self.atlas_tool = options.atlas_tool
        self.record = empty_record()
        self.looked_back = False
        self._scratch = options.scratch / name
        self._earlier = earlier_records

    def files(self, folder, pattern="*"):
        """The source files under a folder and its sub-folders, sorted."""
        return sorted(path for path in (self.source / folder).rglob(pattern) if path.is_file())

    def write_data(self, relative_path, content):
        """Writes a plain file of the data folder."""
        self._write(self.out / relative_path, content)

    def write_resource(self, resource_path, extension, content):
        """Writes what the game loads as `resource_path`, such as "M3/Leveling/12" with ".xml"."""
        if resource_path in self.record["resources"]:
            raise BuildError(resource_path, None, "two sources make this resource")
        relative_path = f"resources/{resource_path}{extension}"
        self.write_data(relative_path, content)
        self.record["resources"][resource_path] = relative_path

    def write_package_asset(self, package, file_name, content, first=False, listed=True):
        """Adds a file such as "client_data.json" to a package, which need not exist yet.

        Assets keep the order they are written in, those marked `first` ahead of the others. A file that
        is not `listed` only serves another asset, as a page serves its atlas.
        """
        if not PACKAGE_NAME.fullmatch(package):
            raise BuildError(package, None, 'a package name has only letters, digits and "_"')
        path = self._scratch / package / file_name
        content = as_bytes(content)
        self._write(path, content)
        self.record["package_assets"].append(
            dict(package=package, name=file_name, file=str(path), digest=digest(content), listed=listed, first=first)
        )

    def earlier(self, key):
        """What each earlier step recorded under one key of its record."""
        self.looked_back = True
        return [record[key] for record in self._earlier]

    def sprites(self):
        """Every sprite made so far, as "<resource folder>/<name>" or "<package>/<name>"."""
        return {path for paths in self.earlier("sprites") for path in paths}

    def resources(self):
        """The path of every other resource made so far, with its file in the data folder."""
        return {path: file for files in self.earlier("resources") for path, file in files.items()}

    def _write(self, path, content):
        write_file(path, content)
        self.record["files"].append(str(path))
