/*
 * Composes the tune in code from two tables, one chord name and one melody phrase per bar, and
 * returns it as MIDI tracks with tempo and length. A single loop walks the bars and places the
 * parts from the same bar start tick, so they cannot drift apart. The bar's chord is parsed once,
 * voiced separately for piano and pad, and reduced to its root for the bass. Both tables must
 * cover the same number of bars, because the melody is indexed by the chord table's count.
 */
#include "music.h"

#include <algorithm>
#include <string>
#include <utility>

namespace assetgen {
namespace {

// Ticks per quarter note. 480 divides evenly by 2, 4, 8 and 16, so the beat fractions used below
// are whole ticks.
constexpr int Division = 480;
constexpr int Bpm = 84;
constexpr std::uint32_t Beat = Division;
constexpr std::uint32_t Bar = 4 * Beat;

// Zero-based channels. General MIDI keeps index 9 for percussion, where the key number picks a
// drum instead of a pitch.
constexpr int MelodyCh = 0, PianoCh = 1, PadCh = 2, BassCh = 3, DrumCh = 9;

// "Bb4" -> 70; "-" is a rest.
int Key(const std::string& name) {
    if (name == "-") {
        return -1;
    }
    // Semitones above C, indexed by letter. A name must therefore start with a capital A to G and
    // end in an octave number.
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    int key = base[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == 'b') {
        --key;
        ++i;
    } else if (name[i] == '#') {
        ++key;
        ++i;
    }
    // Octave 4 starts at 60, so "C4" is 0 + 12 * 5 = 60, middle C.
    return key + 12 * (std::stoi(name.substr(i)) + 1);
}

struct Chord {
    int root;  // pitch class
    bool minor;
};

Chord ChordOf(const std::string& name) {
    // Reuses Key by adding octave 0 and taking its 12 back off: "Dm" becomes "D0", 14, then 2. For
    // a one-letter name, name[1] is the terminating null, which std::string lets us read.
    const int root = Key(name.substr(0, name[1] == 'b' ? 2 : 1) + "0") - 12;
    return {root, name.back() == 'm'};
}

// Chord tones placed upward from a floor key.
std::vector<int> Voicing(const Chord& c, int floor) {
    std::vector<int> keys;
    for (int interval : {0, c.minor ? 3 : 4, 7}) {
        int k = c.root + interval;
        // Each tone rises by octaves on its own, so the result is an inversion that stays within
        // an octave of the floor. F major from 57 gives 65, 57, 60, sorted to 57, 60, 65.
        while (k < floor) {
            k += 12;
        }
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

using Phrase = std::vector<std::pair<std::string, double>>;  // note, beats

}  // namespace

Tune MakeTune() {
    // Two bars of introduction, three eight-bar phrases and a three-bar close that leads back
    // into the opening chord.
    const std::vector<std::string> chords = {
        "F",  "C",                                     // intro
        "F",  "Dm", "Bb", "C", "F",  "Am", "Bb", "C",  // A
        "Dm", "Am", "Bb", "F", "Gm", "Dm", "Bb", "C",  // B
        "F",  "Dm", "Bb", "C", "F",  "Am", "Bb", "C",  // A again
        "F",  "Bb", "F"};                              // close
    const std::vector<Phrase> melody = {
        {{"-", 4}},
        {{"-", 4}},
        // A
        {{"A4", 1}, {"C5", 1}, {"F5", 1.5}, {"E5", 0.5}},
        {{"D5", 1}, {"C5", 1}, {"A4", 2}},
        {{"Bb4", 1}, {"D5", 1}, {"F5", 1}, {"D5", 1}},
        {{"C5", 1.5}, {"Bb4", 0.5}, {"A4", 1}, {"G4", 1}},
        {{"A4", 1}, {"C5", 1}, {"F5", 1.5}, {"G5", 0.5}},
        {{"E5", 1}, {"C5", 1}, {"A4", 2}},
        {{"D5", 1}, {"F5", 1}, {"D5", 1}, {"C5", 1}},
        {{"C5", 3}, {"-", 1}},
        // B
        {{"F5", 1}, {"E5", 0.5}, {"D5", 0.5}, {"A4", 2}},
        {{"C5", 1}, {"E5", 1}, {"A5", 1.5}, {"G5", 0.5}},
        {{"F5", 1}, {"D5", 1}, {"Bb4", 2}},
        {{"A4", 1}, {"C5", 1}, {"F5", 2}},
        {{"G5", 1}, {"F5", 0.5}, {"E5", 0.5}, {"D5", 1}, {"Bb4", 1}},
        {{"A4", 1}, {"D5", 1}, {"F5", 1}, {"E5", 1}},
        {{"D5", 1.5}, {"C5", 0.5}, {"Bb4", 1}, {"D5", 1}},
        {{"C5", 2}, {"E5", 1}, {"G5", 1}},
        // A again, a little higher
        {{"A4", 1}, {"C5", 1}, {"F5", 1.5}, {"E5", 0.5}},
        {{"D5", 1}, {"F5", 1}, {"A5", 2}},
        {{"G5", 1}, {"F5", 1}, {"D5", 1}, {"Bb4", 1}},
        {{"C5", 1.5}, {"D5", 0.5}, {"E5", 1}, {"G5", 1}},
        {{"A5", 1.5}, {"G5", 0.5}, {"F5", 1}, {"C5", 1}},
        {{"E5", 1}, {"C5", 1}, {"A4", 2}},
        {{"D5", 1}, {"C5", 1}, {"Bb4", 1}, {"G4", 1}},
        {{"C5", 2}, {"Bb4", 1}, {"G4", 1}},
        // close
        {{"A4", 4}},
        {{"-", 4}},
        {{"-", 4}},
    };
    const int bars = static_cast<int>(chords.size());
    const int closeStart = bars - 3;

    Tune tune;
    tune.division = Division;
    tune.endTick = bars * Bar;
    // Whole microseconds, as the tempo event stores them: 60000000 / 84 = 714285. The length below
    // uses this rounded value too, giving 116 beats or about 82.86 seconds.
    const std::uint32_t usPerBeat = 60000000 / Bpm;
    tune.seconds = static_cast<double>(tune.endTick) / Division * usPerBeat / 1e6;

    MidiTrack conductor;
    conductor.Meta(0, 0x03, "Dravvel friends");
    // 4/4 time: the denominator is stored as a power of two, then 24 MIDI clocks per click and 8
    // thirty-second notes per quarter. Braces build the string byte by byte, so a zero byte, as in
    // the next event, is kept.
    conductor.Meta(0, 0x58, std::string{4, 2, 24, 8});
    conductor.Meta(0, 0x59, std::string{static_cast<char>(-1), 0});  // F major
    // Tempo as three bytes, highest first: 714285 is 0A E6 2D.
    conductor.Meta(
        0, 0x51,
        std::string{static_cast<char>(usPerBeat >> 16), static_cast<char>((usPerBeat >> 8) & 0xFF),
                    static_cast<char>(usPerBeat & 0xFF)});

    const auto setup = [](MidiTrack& t, const char* name, int ch, int program, int volume, int pan,
                          int reverb) {
        t.Meta(0, 0x03, name);
        if (ch != DrumCh) {
            t.Program(0, ch, program);
        }
        // Controllers 7, 10, 91 and 93 are volume, pan, reverb and chorus; 64 is the centre for
        // pan.
        t.Control(0, ch, 7, volume);
        t.Control(0, ch, 10, pan);
        t.Control(0, ch, 91, reverb);
        t.Control(0, ch, 93, 20);
    };

    MidiTrack lead, piano, pad, bass, drums;
    setup(lead, "Melody", MelodyCh, 73, 96, 64, 60);  // flute
    setup(piano, "Harmony", PianoCh, 4, 78, 46, 50);  // electric piano
    setup(pad, "Pad", PadCh, 89, 62, 82, 70);         // warm pad
    setup(bass, "Bass", BassCh, 32, 92, 60, 30);      // acoustic bass
    setup(drums, "Drums", DrumCh, 0, 68, 64, 40);

    for (int bar = 0; bar < bars; ++bar) {
        const std::uint32_t at = bar * Bar;
        const Chord chord = ChordOf(chords[bar]);
        // The close thins out and softens so the tune can start over without a bump.
        const int fall = bar >= closeStart ? (bar - closeStart + 1) * 9 : 0;

        std::uint32_t t = at;
        for (const auto& [name, beats] : melody[bar]) {
            const std::uint32_t len = static_cast<std::uint32_t>(beats * Beat);
            const int key = Key(name);
            if (key >= 0) {
                // Notes starting on beats one and three are accented. Each phrase must add up to
                // four beats, or it would leave a hole or run into the next bar.
                const bool strong = (t - at) % (2 * Beat) == 0;
                // Ending 30 ticks early separates repeated notes.
                lead.Note(t, len - Beat / 16, MelodyCh, key, (strong ? 80 : 72) - fall);
            }
            t += len;
        }

        const std::vector<int> v = Voicing(chord, 57);
        const int arp[] = {v[0], v[1], v[2], v[1], v[0] + 12, v[2], v[1], v[2]};
        const bool lastBar = bar == bars - 1;
        for (int i = 0; i < (lastBar ? 1 : 8); ++i) {
            // Eighth notes start every 240 ticks but last 360, so neighbours ring into each other.
            // Within a bar the pattern returns to a key after 480 ticks at the earliest, when it
            // has been released.
            const std::uint32_t len = lastBar ? 3 * Beat : Beat / 2 + Beat / 4;
            piano.Note(at + i * Beat / 2, len, PianoCh, arp[i], (i % 2 == 0 ? 52 : 44) - fall);
        }
        if (lastBar) {
            for (int k : {v[1], v[2]}) {
                piano.Note(at, 3 * Beat, PianoCh, k, 40);
            }
        }

        for (int k : Voicing(chord, 53)) {
            // The chord stops 60 ticks before the bar line, so a tone shared with the next chord
            // is struck afresh.
            pad.Note(at, lastBar ? 3 * Beat : Bar - Beat / 8, PadCh, k, 46 - fall);
        }

        int root = chord.root + 36;
        // Keeps roots between 38 and 49: C moves up from 36 to 48, while D stays at 38.
        if (root < 38) {
            root += 12;
        }
        if (lastBar) {
            bass.Note(at, 3 * Beat, BassCh, root, 70);
        } else {
            bass.Note(at, 2 * Beat - Beat / 8, BassCh, root, 84 - fall);
            bass.Note(at + 2 * Beat, Beat - Beat / 8, BassCh, root + 7, 70 - fall);
            const int third = root + (chord.minor ? 3 : 4);
            // The last beat alternates between octave and third. Bar 2 (F) plays 41, 48, 45; bar 3
            // (Dm) plays 38, 45, 50.
            bass.Note(at + 3 * Beat, Beat - Beat / 8, BassCh, bar % 2 ? root + 12 : third,
                      66 - fall);
        }

        // Light percussion through the three phrases only.
        if (bar >= 2 && bar < closeStart) {
            // Closed hi-hat on every eighth, louder on the beat. Below it the bass drum falls on
            // beat one and halfway through beat three, the side stick on beats two and four.
            for (int i = 0; i < 8; ++i) {
                drums.Note(at + i * Beat / 2, Beat / 4, DrumCh, 42, i % 2 == 0 ? 40 : 28);
            }
            drums.Note(at, Beat / 2, DrumCh, 36, 52);
            drums.Note(at + 2 * Beat + Beat / 2, Beat / 2, DrumCh, 36, 36);
            drums.Note(at + Beat, Beat / 2, DrumCh, 37, 42);
            drums.Note(at + 3 * Beat, Beat / 2, DrumCh, 37, 42);
        }
    }
    // A soft cymbal swell marks each new phrase.
    for (int bar : {2, 10, 18}) {
        // Added after the loop, so these events are out of time order in the track; each one
        // carries its own absolute tick.
        drums.Note(bar * Bar, 2 * Beat, DrumCh, 51, 30);  // ride
    }

    // The conductor must come first, as track 0 holds the tempo.
    tune.tracks = {std::move(conductor), std::move(lead), std::move(piano),
                   std::move(pad),       std::move(bass), std::move(drums)};
    return tune;
}

}  // namespace assetgen
