"""Every effect, as name: (loudness target, function that makes the sound)."""

from . import board, interface, obstacles, power_ups

EFFECTS = board.EFFECTS | power_ups.EFFECTS | obstacles.EFFECTS | interface.EFFECTS
