"""Files that need no compiling: text resources, the data folder's own files and the texts of packages."""

import json

from step import BuildError

INPUTS = ["resources", "data", "packages"]


def checked(path):
    if path.suffix == ".json":
        try:
            json.loads(path.read_bytes())
        except json.JSONDecodeError as error:
            raise BuildError(path, error.lineno, error.msg) from None
    return path


def run(step):
    for path in step.files("resources"):
        resource_path = path.relative_to(step.source / "resources").with_suffix("").as_posix()
        step.write_resource(resource_path, path.suffix, checked(path))
    for path in step.files("data"):
        step.write_data(path.relative_to(step.source / "data"), checked(path))
    for path in step.files("packages"):
        if path.suffix in (".json", ".txt", ".xml"):
            package = path.relative_to(step.source / "packages").parts[0]
            # Readers of a stored package take its first asset, which is the one named after it.
            step.write_package_asset(package, path.name, checked(path), first=path.stem == package)
