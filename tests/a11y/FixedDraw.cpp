// Loaded into the game by tools/a11y/orca-transcript.sh (LD_PRELOAD), so that every draw picks
// secret 3580246899 and a scripted player knows the winning guess.
extern "C" int rand() noexcept {
    return 2;
}
