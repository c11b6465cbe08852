"""Reads the scripts of assets/story/, checks them, and lays them out as table rows. See docs/story.md."""
