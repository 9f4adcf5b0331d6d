"""Tunefrost picture pipeline: SVG drawing code, rendering, atlas packing, scrambling."""
