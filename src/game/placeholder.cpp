// The game library gathers every source of this folder.
