// Placeholder object for an area that has no code yet.
