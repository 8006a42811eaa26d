// Players of the frame screens.
