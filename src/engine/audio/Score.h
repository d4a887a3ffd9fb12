// A piece of music as a list of timed notes, read from the text that docs/content.md describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marlune {

struct Instrument;

struct Score {
    struct Note {
        // In semitones, with middle C at 60.
        int pitch = 0;
        // Both in seconds.
        double start = 0;
        double length = 0;
    };

    struct Voice {
        const Instrument* instrument = nullptr;
        double volume = 1;
        // From -1, all left, to 1, all right.
        double pan = 0;
        std::vector<Note> notes;
    };

    // Throws a ContentError that gives the name and the line.
    static Score Parse(const std::string& name, std::string_view text);

    double seconds = 0;
    bool loops = true;
    // How much of the room is heard, from 0 to 1.
    double reverb = 0;
    std::vector<Voice> voices;
};

}  // namespace marlune
