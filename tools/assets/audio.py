"""Ogg files become resources; the scores and scripts beside them do not."""

INPUTS = ["audio"]


def run(step):
    for path in step.files("audio", "*.ogg"):
        step.write_resource(path.relative_to(step.source / "audio").with_suffix("").as_posix(), ".ogg", path)
