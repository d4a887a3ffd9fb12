/*
 * Reads a score's text line by line into timed notes. Settings come first, since the first voice
 * line closes them: tempo, beats and chords are therefore fixed before a bar is turned into
 * seconds. Each chord lasts one bar. A voice line opens a voice, the bar lines under it add notes
 * to it at once, and the next voice line or the end of the text closes it by repeating its bars
 * until the chords run out. Errors leave as a ContentError through Fail.
 */
#include "engine/audio/Score.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "engine/audio/Instrument.h"
#include "engine/base/Strings.h"
#include "engine/reflect/JsonFields.h"

namespace marlune {
namespace {

constexpr int kOctave = 12;

using Words = std::vector<std::string>;
// Semitones above C, the root first.
using Chord = std::vector<int>;

const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

const std::map<std::string_view, Chord> kChordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

Words SplitWords(std::string_view text) {
    Words words = Split(text, ' ');
    std::erase(words, "");
    // Columns may be lined up with several spaces; the empty pieces must go, or each would count
    // as a step of its bar.
    return words;
}

int PitchOfC(int octave) {
    // Octave 4 gives (4 + 1) * 12 = 60, which is middle C.
    return (octave + 1) * kOctave;
}

// Good for one text: the line count, the settings and the score build up in the members, and Read
// moves the score out at its end.
class ScoreReader {
public:
    explicit ScoreReader(std::string name) : m_Name(std::move(name)) {}

    Score Read(std::string_view text) {
        for (const std::string& line : Split(text, '\n')) {
            // Counted before the line is read, blank lines and remarks included, so that Fail
            // names the line as an editor numbers it.
            ++m_LineNumber;
            ReadLine(Trim(line));
        }
        // No voice line follows the last voice, so it is closed here.
        FinishVoice();
        if (m_Score.voices.empty()) {
            Fail("the score has no voice");
        }
        m_Score.seconds = BarSeconds() * m_Chords.size();
        return std::move(m_Score);
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ContentError(fmt::format("{}, line {}: {}", m_Name, m_LineNumber, problem));
    }

    // Tempo is in beats per minute: 4 beats at 100 last 4 * 60 / 100 = 2.4 seconds.
    double BarSeconds() const { return m_BeatsInBar * 60 / m_Tempo; }

    // The index must be at least 1, because the word before it is quoted in the error. A missing
    // word fails just like one that is no number.
    double Number(const Words& words, std::size_t index, double lowest, double highest) const {
        const auto value = index < words.size() ? ParseDouble(words[index]) : std::nullopt;
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!value || !(*value >= lowest && *value <= highest)) {
            Fail(fmt::format("\"{}\" needs a number from {} to {}", words.at(index - 1), lowest, highest));
        }
        return *value;
    }

    // Takes a note's letter, and its sharp or flat, off the front of the text.
    int TakeSemitone(std::string_view& text) const {
        // The text must not be empty here. Callers pass words from SplitWords, which keeps no
        // empty ones.
        const auto letter = kLetters.find(text.front());
        if (letter == kLetters.end()) {
            Fail(fmt::format("\"{}\" does not start with a note", text));
        }
        text.remove_prefix(1);
        // Gives 1 for a sharp, -1 for a flat and 0 for neither. "Bb7" yields 11 - 1 = 10 and
        // leaves "7" in the text.
        const int accidental = text.starts_with('#') - text.starts_with('b');
        text.remove_prefix(accidental != 0);
        return letter->second + accidental;
    }

    void ReadLine(std::string_view line) {
        if (line.empty() || line.starts_with('#')) {
            return;
        }
        const Words words = SplitWords(line);
        if (line.starts_with('|')) {
            ReadBars(line);
        } else if (words[0] == "voice") {
            StartVoice(words);
        } else if (m_Score.voices.empty()) {
            ReadSetting(words);
        } else {
            Fail("only bars and voices may follow the first voice");
        }
    }

    void ReadSetting(const Words& words) {
        const std::string& setting = words[0];
        if (setting == "tempo") {
            m_Tempo = Number(words, 1, 20, 2000);
        } else if (setting == "beats") {
            m_BeatsInBar = Number(words, 1, 1, 12);
        } else if (setting == "reverb") {
            m_Score.reverb = Number(words, 1, 0, 1);
        } else if (setting == "once") {
            m_Score.loops = false;
        } else if (setting == "chords") {
            std::for_each(words.begin() + 1, words.end(), [this](const std::string& word) { AddChord(word); });
        } else {
            Fail(fmt::format("unknown setting \"{}\"", setting));
        }
    }

    // What is left after the root selects the kind, and nothing left means a major chord. "Bb7"
    // becomes 10, 14, 17, 20: tones may pass 11, and Pitches copes with that.
    void AddChord(std::string_view word) {
        const int root = TakeSemitone(word);
        const auto kind = kChordKinds.find(word);
        if (kind == kChordKinds.end()) {
            Fail(fmt::format("unknown kind of chord \"{}\"", word));
        }
        for (int& tone : m_Chords.emplace_back(kind->second)) {
            tone += root;
        }
    }

    void StartVoice(const Words& words) {
        // Must come first: closing the previous voice adds notes to the last voice in the list and
        // still needs that voice's octave.
        FinishVoice();
        Score::Voice& voice = m_Score.voices.emplace_back();
        voice.instrument = words.size() > 1 ? Instrument::Find(words[1]) : nullptr;
        if (!voice.instrument) {
            Fail("the voice names no known instrument");
        }
        m_ChordOctave = 4;
        // Options come as pairs of a name and a number, hence the step of two.
        for (std::size_t index = 2; index < words.size(); index += 2) {
            if (words[index] == "volume") {
                voice.volume = Number(words, index + 1, 0, 1);
            } else if (words[index] == "pan") {
                voice.pan = Number(words, index + 1, -1, 1);
            } else if (words[index] == "octave") {
                // A fraction is cut off, so 4.7 means octave 4.
                m_ChordOctave = static_cast<int>(Number(words, index + 1, 1, 7));
            } else {
                Fail(fmt::format("unknown option \"{}\"", words[index]));
            }
        }
    }

    void ReadBars(std::string_view line) {
        if (m_Score.voices.empty() || m_Chords.empty()) {
            Fail("bars need chords and a voice above them");
        }
        for (const std::string& text : Split(line, '|')) {
            // The text before the first stroke and after the last one holds no words and makes no
            // bar.
            const Words bar = SplitWords(text);
            if (!bar.empty()) {
                // The notes go in before the bar is stored, while the size of m_Bars is still this
                // bar's own index.
                AddNotes(bar, m_Bars.size());
                m_Bars.push_back(bar);
            }
        }
    }

    // A voice with fewer bars than there are chords goes round again, over the chords that follow.
    void FinishVoice() {
        if (m_Score.voices.empty()) {
            return;
        }
        // The bars must fit a whole number of times. Two bars under eight chords are replayed as
        // bars 2 to 7, each over its own chord; three bars under eight are refused.
        if (m_Bars.empty() || m_Chords.size() % m_Bars.size() != 0) {
            Fail(fmt::format("the voice above has {} bars for {} chords", m_Bars.size(), m_Chords.size()));
        }
        for (std::size_t bar = m_Bars.size(); bar < m_Chords.size(); ++bar) {
            AddNotes(m_Bars[bar % m_Bars.size()], bar);
        }
        m_Bars.clear();
        // Otherwise a "-" that opens the next voice would reach back for notes which that voice
        // does not have.
        m_HeldNotes = 0;
    }

    // The steps share the bar equally: four steps in 2.4 seconds take 0.6 each.
    void AddNotes(const Words& steps, std::size_t bar) {
        std::vector<Score::Note>& notes = m_Score.voices.back().notes;
        const double stepSeconds = BarSeconds() / steps.size();
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-") {
                // Lengthens the notes of the latest step that was not a "-", which may lie in an
                // earlier bar. After a rest the count is 0 and nothing grows.
                std::for_each(notes.end() - m_HeldNotes, notes.end(), [=](auto& note) { note.length += stepSeconds; });
                continue;
            }
            // The remainder keeps the index valid for a voice with too many bars, which
            // FinishVoice refuses later.
            const std::vector<int> pitches = Pitches(steps[step], m_Chords[bar % m_Chords.size()]);
            for (const int pitch : pitches) {
                notes.push_back({pitch, bar * BarSeconds() + step * stepSeconds, stepSeconds});
            }
            m_HeldNotes = std::ssize(pitches);
        }
    }

    // Takes its own copy of the chord, because "*" rewrites the tones in place.
    std::vector<int> Pitches(std::string_view step, Chord chord) const {
        if (step == ".") {
            return {};
        }
        if (step == "*") {
            // Folded into one octave, so that each chord lies close to the last.
            for (int& tone : chord) {
                // In octave 4 the tones 9, 12, 16 of A minor become 69, 60, 64.
                tone = PitchOfC(m_ChordOctave) + tone % kOctave;
            }
            return chord;
        }
        if (step.size() == 1 && step[0] >= '1' && step[0] <= '9') {
            // Digits count up the chord's tones and go on an octave higher when they run out. With
            // a C major chord in octave 4, "5" is index 4: one octave up, second tone, 72 + 4 =
            // 76.
            const int index = step[0] - '1';
            const int size = static_cast<int>(chord.size());
            return {PitchOfC(m_ChordOctave + index / size) + chord[index % size]};
        }
        // A written-out note ignores the chord and the voice's octave: "Bb3" is 48 + 10 = 58.
        const int semitone = TakeSemitone(step);
        if (step.size() != 1 || step[0] < '0' || step[0] > '8') {
            Fail("a note ends in its octave, 0 to 8");
        }
        return {PitchOfC(step[0] - '0') + semitone};
    }

    std::string m_Name;
    int m_LineNumber = 0;
    Score m_Score;
    double m_Tempo = 100;
    double m_BeatsInBar = 4;
    std::vector<Chord> m_Chords;

    // Of the voice being read.
    std::vector<Words> m_Bars;
    int m_ChordOctave = 0;
    std::ptrdiff_t m_HeldNotes = 0;
};

}  // namespace

Score Score::Parse(const std::string& name, std::string_view text) {
    return ScoreReader(name).Read(text);
}

}  // namespace marlune
