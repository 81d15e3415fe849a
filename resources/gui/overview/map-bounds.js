.pragma library

// The four edges of the map picture in degrees, Germany's outermost points. Kept in a script, as
// figures of more than six digits do not survive a reformat of a scene document.
var NORTH = 55.0583148;
var SOUTH = 47.2700983;
var WEST = 5.8663696;
var EAST = 15.0415436;
