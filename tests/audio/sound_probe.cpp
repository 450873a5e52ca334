// The game's sound as a process of its own, for tests of how a process with sound ends: plays
// the default tune of the folder given, says "ready", and ends as the game does once a line
// comes on its input.
#include <iostream>
#include <string>

#include "audio/gameaudio.h"
#include "audio/soundlibrary.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_probe ASSET-FOLDER\n";
        return 2;
    }
    {
        tarvo::SoundLibrary sound;
        tarvo::GameAudio audio(sound, argv[1]);
        audio.OpenDefaultTune();
        audio.RestartMusic();
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    std::cout << "closed" << std::endl;
    return 0;
}
