// Writes a large synthetic data directory for measuring: DIR [PLAYERS] [ROUNDS] [TEE_SETS].
#include <cstdlib>
#include <iostream>

#include "synthetic_data.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: holtwinder-generate-data DIR [PLAYERS] [ROUNDS] [TEE_SETS]\n";
        return 2;
    }
    hw::bench::DataShape shape;
    if (argc > 2) {
        shape.players = std::atoi(argv[2]);
    }
    if (argc > 3) {
        shape.rounds_per_player = std::atoi(argv[3]);
    }
    if (argc > 4) {
        shape.tee_sets = std::atoi(argv[4]);
    }
    hw::bench::write_synthetic_data(hw::DataDir{argv[1]}, shape);
    return 0;
}
