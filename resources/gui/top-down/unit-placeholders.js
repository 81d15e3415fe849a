.pragma library

// Where a scene's follower and leader stand until its run is first shown: the follower's front
// five car lengths into the line, the leader's four cars (84 m) 100 m ahead of the follower's.
var FOLLOWER_METERS = 5 * 21;
var LEADER_METERS = 84 + 100 + 84;
