"""Drawing code of the game's pictures, one module per screen family."""
