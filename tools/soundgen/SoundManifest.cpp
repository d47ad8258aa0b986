// Reads the sound manifests into recipes; every field is checked, unknown ones are mistakes.
#include "SoundManifest.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <utility>

#include "MusicArranger.h"
#include "MusicTheory.h"

namespace soundgen {

namespace fs = std::filesystem;

namespace {

using Json = rapidjson::Value;

// Turns manifest JSON into recipes, collecting a line per mistake instead of stopping at the
// first. readFolder hands each file's text to readText, which parses it and passes the entries of
// "sounds" to a Reader. There sound reads the shared fields and then either its layers or its
// music; music reads its parts, and part comes back to layer for the tone. The methods share one
// problem list, which belongs to the result being filled. A bad field is mostly reported and
// replaced by its fallback, so recipes may come back together with problems, and a caller must
// look at the problems before using them.
class Reader {
  public:
    // Keeps a reference, so the list must outlive the reader; readText passes the one inside its
    // own result.
    Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void problem(const std::string& where, const std::string& what) {
        problems_.push_back(where + ": " + what);
    }

    // Reports every member of `object` whose name is not in `known`.
    void expectFields(const Json& object, std::initializer_list<const char*> known,
                      const std::string& where) {
        for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
            if (std::none_of(known.begin(), known.end(),
                             [&](const char* name) { return m->name == name; })) {
                problem(where, std::string("unknown field \"") + m->name.GetString() + "\"");
            }
        }
    }

    // The pointer leads into the document and is null only when the key is absent. A JSON null
    // counts as present, so "gain": null is reported as a wrong type rather than taking the
    // default. `object` must be a JSON object, which callers test first.
    static const Json* member(const Json& object, const char* key) {
        auto it = object.FindMember(key);
        return it == object.MemberEnd() ? nullptr : &it->value;
    }

    // A number within [low, high], or the default when absent.
    double number(const Json& object, const char* key, double fallback, double low, double high,
                  const std::string& where) {
        const Json* v = member(object, key);
        if (!v) {
            return fallback;
        }
        // The type is tested first because GetDouble may only be called on a number. Both limits
        // are allowed values: a gain of 4 passes, while 5 is reported and the layer keeps its
        // former gain.
        if (!v->IsNumber() || v->GetDouble() < low || v->GetDouble() > high) {
            problem(where, std::string("\"") + key + "\" must be a number from " + text(low) +
                               " to " + text(high));
            return fallback;
        }
        return v->GetDouble();
    }

    int integer(const Json& object, const char* key, int fallback, int low, int high,
                const std::string& where) {
        const Json* v = member(object, key);
        if (!v) {
            return fallback;
        }
        // IsInt holds only for numbers written without a fraction that fit an int, so 8.0 is
        // refused just as 8.5 is.
        if (!v->IsInt() || v->GetInt() < low || v->GetInt() > high) {
            problem(where, std::string("\"") + key + "\" must be a whole number from " +
                               std::to_string(low) + " to " + std::to_string(high));
            return fallback;
        }
        return v->GetInt();
    }

    // A pitch in Hz or a note name ("A4").
    std::optional<double> pitch(const Json& v) {
        // Zero is left out because a glide needs the ratio of its two pitches. Nothing is reported
        // here: the empty result travels back through pair to layer, which writes the problem
        // line.
        if (v.IsNumber() && v.GetDouble() > 0.0 && v.GetDouble() < 20000.0) {
            return v.GetDouble();
        }
        if (v.IsString()) {
            return noteFrequency(v.GetString());
        }
        return std::nullopt;
    }

    // A value or a [from, to] pair of them; answers false when it is neither.
    bool pair(const Json& v, const std::function<std::optional<double>(const Json&)>& one,
              double& from, double& to) {
        // Both ends are read before either is stored, so a bad second value leaves from and to as
        // they were. A list of another length falls through to `one`, and the readers passed in
        // refuse lists.
        if (v.IsArray() && v.Size() == 2) {
            const auto a = one(v[0]);
            const auto b = one(v[1]);
            if (!a || !b) {
                return false;
            }
            from = *a;
            to = *b;
            return true;
        }
        const auto a = one(v);
        if (!a) {
            return false;
        }
        // A single value fills both ends, which makes the glide or sweep stand still.
        from = to = *a;
        return true;
    }

    // Unlike pair, this takes no single value, as its two numbers mean different things. Either
    // both are written or neither.
    bool numberPair(const Json& v, double& first, double& second) {
        if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
            return false;
        }
        first = v[0].GetDouble();
        second = v[1].GetDouble();
        return true;
    }

    // The fields of a tone; `extra` names the fields the caller reads itself.
    Layer layer(const Json& object, const std::string& where, bool needsLength, Layer base = {},
                std::initializer_list<const char*> extra = {}) {
        // Every field read below must also stand in this list, or a manifest that uses it is told
        // the field is unknown.
        static const char* const FIELDS[] = {
            "wave",    "start",     "length",   "pitch",    "gain",     "attack",
            "release", "decay",     "duty",     "partials", "vibrato",  "tremolo",
            "lowpass", "highpass",  "bandpass", "q",        "formants", "repeat",
            "every",   "pitchStep", "gainStep", "seed"};
        // Does the work of expectFields over two lists, since a music part mixes tone fields with
        // its own, such as "role" and "hold".
        for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
            const auto named = [&](const char* name) { return m->name == name; };
            if (std::none_of(std::begin(FIELDS), std::end(FIELDS), named) &&
                std::none_of(extra.begin(), extra.end(), named)) {
                problem(where, std::string("unknown field \"") + m->name.GetString() + "\"");
            }
        }
        // Fields left out keep the values of `base`: the plain Layer defaults for a sound's layer,
        // the role's defaults for a music part.
        Layer layer = base;
        if (const Json* v = member(object, "wave")) {
            static const std::pair<const char*, Wave> WAVES[] = {{"sine", Wave::Sine},
                                                                 {"triangle", Wave::Triangle},
                                                                 {"square", Wave::Square},
                                                                 {"saw", Wave::Saw},
                                                                 {"noise", Wave::Noise}};
            // The string test comes first so that a number or list is simply not found. An unknown
            // name leaves the base's wave in place.
            const auto* found = std::find_if(std::begin(WAVES), std::end(WAVES), [&](auto& w) {
                return v->IsString() && *v == w.first;
            });
            if (found == std::end(WAVES)) {
                problem(where, "\"wave\" must be sine, triangle, square, saw or noise");
            } else {
                layer.wave = found->second;
            }
        }
        layer.start = number(object, "start", layer.start, 0.0, 600.0, where);
        layer.length = number(object, "length", layer.length, 0.0, 600.0, where);
        // The range above starts at 0 so that a missing length gets through; this test then
        // catches missing and zero alike. A music part passes needsLength as false and may leave
        // it out.
        if (needsLength && layer.length <= 0.0) {
            problem(where, "\"length\" must be given, above 0 s");
        }
        if (const Json* v = member(object, "pitch")) {
            // pitch is a member function, so the lambda is needed to hand it to pair together with
            // this reader.
            if (!pair(
                    *v, [&](const Json& p) { return pitch(p); }, layer.pitchFrom, layer.pitchTo)) {
                problem(where, "\"pitch\" must be Hz or a note (\"A4\"), or a [from, to] pair");
            }
        }
        layer.gain = number(object, "gain", layer.gain, 0.0, 4.0, where);
        layer.attack = number(object, "attack", layer.attack, 0.0, 60.0, where);
        layer.release = number(object, "release", layer.release, 0.0, 60.0, where);
        layer.decay = number(object, "decay", layer.decay, 0.0, 60.0, where);
        layer.duty = number(object, "duty", layer.duty, 0.01, 0.99, where);
        if (const Json* v = member(object, "partials")) {
            // A given list replaces the base's partials instead of adding to them. At 440 Hz, [[1,
            // 1], [2, 0.5]] sounds 440 Hz at full gain and 880 Hz at half.
            layer.partials.clear();
            bool good = v->IsArray() && v->Size() > 0;
            if (good) {
                for (const Json& p : v->GetArray()) {
                    double ratio = 0.0, gain = 0.0;
                    // Once one entry is bad, `good` stays false and numberPair is no longer
                    // called, so the rest go in as zeros. That does no harm because the whole list
                    // is cleared below, leaving the plain wave.
                    good = good && numberPair(p, ratio, gain) && ratio > 0.0;
                    layer.partials.push_back({ratio, gain});
                }
            }
            if (!good) {
                problem(where, "\"partials\" must be a list of [ratio, gain] pairs");
                layer.partials.clear();
            }
        }
        if (const Json* v = member(object, "vibrato")) {
            // With [5, 0.3] the pitch swings 0.3 semitones up and down five times a second.
            if (!numberPair(*v, layer.vibratoRate, layer.vibratoSemitones)) {
                problem(where, "\"vibrato\" must be [rate in Hz, depth in semitones]");
            }
        }
        if (const Json* v = member(object, "tremolo")) {
            // numberPair has already stored the depth by the time its range is tested, so a
            // refused depth must be set back to 0, which switches the tremolo off.
            if (!numberPair(*v, layer.tremoloRate, layer.tremoloDepth) ||
                layer.tremoloDepth < 0.0 || layer.tremoloDepth > 1.0) {
                problem(where, "\"tremolo\" must be [rate in Hz, depth from 0 to 1]");
                layer.tremoloDepth = 0.0;
            }
        }
        static const std::pair<const char*, FilterKind> FILTERS[] = {
            {"lowpass", FilterKind::LowPass},
            {"highpass", FilterKind::HighPass},
            {"bandpass", FilterKind::BandPass}};
        bool filtered = false;
        for (const auto& [key, kind] : FILTERS) {
            const Json* v = member(object, key);
            if (!v) {
                continue;
            }
            // exchange answers the old value: false for the first filter found, true for a second.
            // The second is reported but still read, and the order of FILTERS decides which one
            // that is, not the order in the manifest.
            if (std::exchange(filtered, true)) {
                problem(where, "only one of \"lowpass\", \"highpass\" and \"bandpass\" is allowed");
            }
            // The cutoff has to stay above zero because the renderer divides by cutoffFrom when it
            // sweeps.
            const auto hz = [](const Json& c) -> std::optional<double> {
                if (c.IsNumber() && c.GetDouble() > 10.0 && c.GetDouble() < 20000.0) {
                    return c.GetDouble();
                }
                return std::nullopt;
            };
            if (!pair(*v, hz, layer.cutoffFrom, layer.cutoffTo)) {
                problem(where, std::string("\"") + key +
                                   "\" must be Hz (10 to 20000) or a [from, to] pair");
                continue;
            }
            // Set only after the cutoffs were read, so a filter is never switched on by a field
            // whose frequency was refused.
            layer.filter = kind;
        }
        // The lower limit keeps q away from 0, by which the filter divides.
        layer.q = number(object, "q", layer.q, 0.1, 40.0, where);
        if (const Json* v = member(object, "formants")) {
            layer.formants.clear();
            bool good = v->IsArray() && v->Size() > 0;
            if (good) {
                for (const Json& f : v->GetArray()) {
                    good = good && f.IsNumber() && f.GetDouble() > 50.0 && f.GetDouble() < 8000.0;
                    // A value that is not a number is stored as 0 because GetDouble may not be
                    // called on it; `good` is false by then, so the list is cleared anyway.
                    layer.formants.push_back(f.IsNumber() ? f.GetDouble() : 0.0);
                }
            }
            if (!good) {
                problem(where, "\"formants\" must be a list of resonances in Hz (50 to 8000)");
                layer.formants.clear();
            }
        }
        // Counts all soundings, so 1 plays once. With repeat 3, every 0.25 and pitchStep 2, the
        // soundings begin 0, 0.25 and 0.5 s after "start" and lie 0, 2 and 4 semitones above the
        // pitch.
        layer.repeat = integer(object, "repeat", layer.repeat, 1, 1000, where);
        layer.every = number(object, "every", layer.every, 0.0, 60.0, where);
        layer.pitchStep = number(object, "pitchStep", layer.pitchStep, -48.0, 48.0, where);
        layer.gainStep = number(object, "gainStep", layer.gainStep, 0.0, 4.0, where);
        // The limit of 1 << 30 fits an int, so the casts between int and uint32_t keep the value.
        layer.seed = static_cast<uint32_t>(
            integer(object, "seed", static_cast<int>(layer.seed), 0, 1 << 30, where));
        // Tests for a missing field rather than a bad one, so that a malformed pitch, already
        // reported above, does not get a second line. Noise needs no pitch.
        if (layer.wave != Wave::Noise && !member(object, "pitch") && layer.pitchFrom <= 0.0 &&
            needsLength) {
            problem(where, "\"pitch\" must be given for a tone");
        }
        return layer;
    }

    // A string, or a list of strings, split into whitespace-separated tokens when asked.
    std::vector<std::string> strings(const Json& v, bool split) {
        // Any entry that is not a string empties the whole result, and so does a value that is
        // neither string nor list. Callers that need content report the empty list themselves.
        std::vector<std::string> out;
        auto add = [&](const std::string& s) {
            if (!split) {
                out.push_back(s);
                return;
            }
            std::istringstream words(s);
            std::string word;
            while (words >> word) {
                // A lone "|" is dropped, so it can mark the bars for the reader's eye: "C4 - | E4
                // ." gives C4, -, E4 and ".". Without spaces around it, it stays part of the word.
                if (word != "|") {
                    out.push_back(word);
                }
            }
        };
        if (v.IsString()) {
            add(v.GetString());
        } else if (v.IsArray()) {
            for (const Json& s : v.GetArray()) {
                if (!s.IsString()) {
                    return {};
                }
                add(s.GetString());
            }
        }
        return out;
    }

    MusicPart part(const Json& object, const std::string& where) {
        MusicPart part;
        static const std::pair<const char*, PartRole> ROLES[] = {
            {"pad", PartRole::Pad},       {"bass", PartRole::Bass},     {"arp", PartRole::Arp},
            {"melody", PartRole::Melody}, {"kick", PartRole::Kick},     {"snare", PartRole::Snare},
            {"hat", PartRole::Hat},       {"shaker", PartRole::Shaker}, {"clap", PartRole::Clap}};
        const Json* role = member(object, "role");
        // The test for a null `role` sits inside the lambda, so a missing role and an unknown one
        // end in the same problem line.
        const auto* found = std::find_if(std::begin(ROLES), std::end(ROLES), [&](auto& r) {
            return role && role->IsString() && *role == r.first;
        });
        if (found == std::end(ROLES)) {
            problem(where,
                    "\"role\" must be pad, bass, arp, melody, kick, snare, hat, shaker or clap");
            // The role picks the defaults and the rules for every other field, so nothing more can
            // be checked without it.
            return part;
        }
        part.role = found->second;
        // Passing false means neither "length" nor "pitch" is demanded of a part. The extra names
        // are the fields this method reads itself.
        part.sound = layer(object, where, false, MusicArranger::partDefaults(part.role),
                           {"role", "pattern", "notes", "steps", "octave", "hold"});
        part.steps = integer(object, "steps", part.steps, 1, 64, where);
        part.octave =
            integer(object, "octave", MusicArranger::defaultOctave(part.role), 0, 8, where);
        // A share of the note's steps: 0.5 sounds for half of them, and values above 1 last beyond
        // them.
        part.hold = number(object, "hold", part.hold, 0.05, 16.0, where);
        const bool melodic = part.role == PartRole::Melody;
        // Melody notes are split into tokens, one a step, while a pattern string stays whole
        // because it stands for one bar.
        if (const Json* v = member(object, melodic ? "notes" : "pattern")) {
            (melodic ? part.notes : part.patterns) = strings(*v, melodic);
        }
        if (melodic) {
            if (part.notes.empty()) {
                problem(where, "a melody needs \"notes\": one token a step");
            }
            for (const std::string& token : part.notes) {
                // Holds and rests are let through first, since only the other tokens have to be
                // note names.
                if (token != "-" && token != "." && !noteFrequency(token)) {
                    problem(where, "\"" + token + "\" is not a note, \"-\" or \".\"");
                }
            }
            return part;
        }
        // "notes" is among the extra names given to layer for every role, so it would pass
        // unnoticed here without this test.
        if (member(object, "notes")) {
            problem(where, "only a melody has \"notes\"");
        }
        // Kick, snare, hat, shaker and clap share the last set. A character added for a role has
        // to be added here too, or its patterns are refused.
        const std::string allowed = part.role == PartRole::Bass  ? "x35o.-"
                                    : part.role == PartRole::Pad ? "x.-"
                                    : part.role == PartRole::Arp ? "x.-"
                                                                 : "xX.";
        // A pad is the one role that may go without a pattern.
        if (part.patterns.empty() && part.role != PartRole::Pad) {
            problem(where, "\"pattern\" must be given: one string a bar");
        }
        for (const std::string& pattern : part.patterns) {
            // Emptiness needs its own test, as find_first_not_of finds nothing wrong in an empty
            // string.
            if (pattern.empty() || pattern.find_first_not_of(allowed) != std::string::npos) {
                problem(where, "pattern \"" + pattern + "\" may only hold \"" + allowed + "\"");
            }
        }
        return part;
    }

    MusicLoop music(const Json& object, const std::string& where) {
        MusicLoop loop;
        expectFields(object, {"tempo", "beatsPerBar", "bars", "chords", "parts"}, where);
        // The lower limit also keeps barSeconds from dividing by zero. The defaults give 4 * 60 /
        // 100 = 2.4 s a bar and 19.2 s for 8 bars.
        loop.tempo = number(object, "tempo", loop.tempo, 30.0, 300.0, where);
        loop.beatsPerBar = integer(object, "beatsPerBar", loop.beatsPerBar, 1, 16, where);
        loop.bars = integer(object, "bars", loop.bars, 1, 256, where);
        if (const Json* v = member(object, "chords")) {
            loop.chords = strings(*v, true);
        }
        // strings answers an empty list for a missing entry's malformed cousins too, so absent and
        // unusable chords both end here.
        if (loop.chords.empty()) {
            problem(where, "\"chords\" must name one chord a bar (cycled)");
        }
        for (const std::string& chord : loop.chords) {
            if (!parseChord(chord)) {
                problem(where, "\"" + chord + "\" is not a chord");
            }
        }
        const Json* parts = member(object, "parts");
        if (!parts || !parts->IsArray() || parts->Empty()) {
            problem(where, "\"parts\" must list the instruments");
            return loop;
        }
        int index = 0;
        for (const Json& p : parts->GetArray()) {
            // The index counts from 0 and moves on for skipped entries as well, so the number
            // matches the place in the manifest's list.
            const std::string at = where + ": part " + std::to_string(index++);
            if (!p.IsObject()) {
                problem(at, "must be an object");
                continue;
            }
            loop.parts.push_back(part(p, at));
        }
        return loop;
    }

    void sound(const Json& object, const std::string& where, const SoundRecipe& defaults,
               std::vector<SoundRecipe>& out) {
        // The copy brings along the manifest's name, sample rate and quality, which the fields
        // below may override.
        SoundRecipe recipe = defaults;
        const Json* file = member(object, "file");
        // The type is tested before GetString is called. ".." is refused anywhere in the text,
        // even inside a name such as "a..b.ogg", and the extension must be in lower case. A
        // refused file ends the entry, so no recipe is without a file name.
        if (!file || !file->IsString() || file->GetStringLength() == 0 ||
            fs::path(file->GetString()).is_absolute() ||
            std::string(file->GetString()).find("..") != std::string::npos ||
            fs::path(file->GetString()).extension() != ".ogg") {
            problem(where, "\"file\" must be a relative .ogg path inside the resource folder");
            return;
        }
        recipe.file = file->GetString();
        // From here on the problem lines carry the file name as well as the index.
        const std::string named = where + " \"" + recipe.file + "\"";
        expectFields(
            object, {"file", "seconds", "loop", "sampleRate", "quality", "peak", "layers", "music"},
            named);
        recipe.sampleRate = integer(object, "sampleRate", recipe.sampleRate, 8000, 48000, named);
        recipe.quality = number(object, "quality", recipe.quality, -0.1, 1.0, named);
        recipe.peak = number(object, "peak", recipe.peak, 0.05, 1.0, named);
        if (const Json* v = member(object, "loop")) {
            if (!v->IsBool()) {
                problem(named, "\"loop\" must be true or false");
            } else {
                recipe.loop = v->GetBool();
            }
        }
        const Json* music = member(object, "music");
        const Json* layers = member(object, "layers");
        // Music wins over layers: when both are given, the conflict is reported and the layers are
        // not read.
        if (music) {
            if (!music->IsObject()) {
                problem(named, "\"music\" must be an object");
                return;
            }
            if (layers || member(object, "seconds")) {
                problem(named,
                        "music takes its length from its bars: no \"seconds\" or \"layers\"");
            }
            // The `this->` is needed because the local pointer `music` hides the method of that
            // name.
            recipe.music = this->music(*music, named + ": music");
            // Music always loops, whatever "loop" said above. The length must be taken after
            // recipe.music is filled.
            recipe.loop = true;
            recipe.seconds = recipe.music->seconds();
        } else {
            // The fallback and the lower limit are both 0, so a missing length and a zero one meet
            // in the test below.
            recipe.seconds = number(object, "seconds", 0.0, 0.0, 120.0, named);
            if (recipe.seconds <= 0.0) {
                problem(named, "\"seconds\" must be given, above 0");
            }
            if (!layers || !layers->IsArray() || layers->Empty()) {
                problem(named, "\"layers\" must list the tones and noises");
                return;
            }
            int index = 0;
            for (const Json& l : layers->GetArray()) {
                const std::string at = named + ": layer " + std::to_string(index++);
                if (!l.IsObject()) {
                    problem(at, "must be an object");
                    continue;
                }
                recipe.layers.push_back(layer(l, at, true));
            }
        }
        // Reached even after field problems; only the early returns above leave a sound out.
        out.push_back(std::move(recipe));
    }

  private:
    static std::string text(double value) {
        char buffer[32];
        // %g leaves out trailing zeros, so a limit reads 0.05 where std::to_string would give
        // 0.050000.
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }

    std::vector<std::string>& problems_;
};

}  // namespace

// Text that does not parse, or has no "sounds" list, gives one problem and no recipes. Otherwise
// each entry is read on its own, so one bad sound does not hide mistakes in the next.
ManifestReading SoundManifest::readText(const std::string& text, const std::string& name) {
    ManifestReading reading;
    Reader reader(reading.problems);
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    if (doc.HasParseError()) {
        reader.problem(
            name, std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()));
        return reading;
    }
    // The order matters: HasMember needs an object, and doc["sounds"] needs the member to exist.
    if (!doc.IsObject() || !doc.HasMember("sounds") || !doc["sounds"].IsArray()) {
        reader.problem(name, "expected {\"sounds\": [...]}");
        return reading;
    }
    reader.expectFields(doc, {"sampleRate", "quality", "sounds"}, name);
    // Values at the top of the manifest apply to each of its sounds that does not set its own;
    // without them the SoundRecipe defaults of 22050 Hz and quality 0.2 hold.
    SoundRecipe defaults;
    defaults.manifest = name;
    defaults.sampleRate = reader.integer(doc, "sampleRate", defaults.sampleRate, 8000, 48000, name);
    defaults.quality = reader.number(doc, "quality", defaults.quality, -0.1, 1.0, name);
    int index = 0;
    for (const Json& item : doc["sounds"].GetArray()) {
        const std::string at = name + ": sound " + std::to_string(index++);
        if (!item.IsObject()) {
            reader.problem(at, "must be an object");
            continue;
        }
        reader.sound(item, at, defaults, reading.recipes);
    }
    return reading;
}

ManifestReading SoundManifest::readFolder(const fs::path& folder) {
    ManifestReading all;
    std::error_code error;
    std::vector<fs::path> files;
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception, so the error is tested after the loop. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        all.problems.push_back(folder.string() + ": cannot be read as a folder");
        return all;
    }
    if (files.empty()) {
        all.problems.push_back(folder.string() + ": holds no *.json manifest");
    }
    // Directory order is unspecified. Sorting fixes the order of recipes and problems, and which
    // of two duplicate listings is kept.
    std::sort(files.begin(), files.end());
    std::set<std::string> seen;
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        // A file that cannot be opened leaves the text empty, which readText then reports as not
        // JSON.
        text << in.rdbuf();
        ManifestReading one = readText(text.str(), path.string());
        all.problems.insert(all.problems.end(), one.problems.begin(), one.problems.end());
        for (SoundRecipe& recipe : one.recipes) {
            // insert answers false when the name is already there, so the first listing stays and
            // later ones are dropped, within one manifest or across several. Names are compared as
            // written.
            if (!seen.insert(recipe.file).second) {
                all.problems.push_back(path.string() + ": \"" + recipe.file +
                                       "\" is listed more than once");
                continue;
            }
            all.recipes.push_back(std::move(recipe));
        }
    }
    return all;
}

}  // namespace soundgen
