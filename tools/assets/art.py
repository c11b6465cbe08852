"""SVG sheets become one atlas for each resource folder and one for each package."""

from atlases import Studio
from step import BuildError

INPUTS = ["art", "packages"]
DESCRIPTION = "sprites.atlas"
# A level shows a few of the obstacles' families, each with pages of its own: it decodes only theirs. A weekday
# quest's head start shows only its pillow as the level begins, and the rest waits for the level's end.
PAGES_BY_SHEET = {"M3/obstacles", "AllScene/quest/cushions"}


def sheets_by_folder(step, root):
    folders = {}
    for sheet in step.files(root, "*.svg"):
        folder = sheet.parent.relative_to(step.source / root).as_posix()
        if folder != ".":
            folders.setdefault(folder, []).append(sheet)
        elif sheet.name != "palette.svg":
            raise BuildError(sheet, None, "a sheet belongs in a folder")
    return folders


def write_folder(step, folder, atlas):
    for name, page in atlas.pages.items():
        step.write_data(f"resources/{folder}/{name}", page)
    step.record["atlases"][folder] = f"resources/{folder}/{DESCRIPTION}"
    step.write_data(step.record["atlases"][folder], atlas.description)


def write_package(step, package, atlas):
    for name, page in atlas.pages.items():
        step.write_package_asset(package, name, page, listed=False)
    step.write_package_asset(package, DESCRIPTION, atlas.description)


def run(step):
    jobs = [(write_folder, *entry) for entry in sheets_by_folder(step, "art").items()]
    packages = {}
    for folder, sheets in sheets_by_folder(step, "packages").items():
        packages.setdefault(folder.split("/")[0], []).extend(sheets)
    jobs += [(write_package, *entry) for entry in packages.items()]

    studio = Studio(step.atlas_tool, step.source / "art" / "palette.svg")
    apart = {index for index, (write, owner, _) in enumerate(jobs) if write is write_folder and owner in PAGES_BY_SHEET}
    for (write, owner, _), atlas in zip(jobs, studio.atlases([sheets for _, _, sheets in jobs], apart)):
        write(step, owner, atlas)
        step.record["sprites"] += [f"{owner}/{name}" for name in atlas.sprite_names]
