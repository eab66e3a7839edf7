// Implemented with the help windows.
