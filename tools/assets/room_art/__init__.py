"""Turns the rooms' drawings into lit sprites, shadows, outlines, icons and sketches."""
