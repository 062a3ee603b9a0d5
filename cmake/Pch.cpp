// Compiles nothing: its target makes the precompiled headers that others reuse.
