// Gives the game library an object of its own while it has no components yet.
namespace sixdoors_game {
int library_marker = 0;
}
