/*
 * Splits a script into words line by line, runs the command each line names, and stops at the
 * first one that fails. Run hands the words to Execute, which deals with its own commands first
 * and then searches the list that AddCommand fills; Expect searches the same list for added
 * checks. A failure passes up as a Result, and Run puts the file, the line number and the line's
 * text in front of it. Commands that take time play their frames through Step, so the frame driver
 * runs before each of them.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/scenario/ScriptClock.h"

namespace engine {

namespace {

using Result = ScenarioRunner::Result;

Result Ok() { return {}; }
Result Fail(std::string message) { return {false, std::move(message)}; }

// Accepts the text only if all of it is one finite number. from_chars stops at the first character
// it can't use, so "12abc" is caught by ptr != end; it also reads "inf" and "nan", which isfinite
// turns away. A leading plus sign and an empty word fail too. out may have been written even when
// the result is false.
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Whole numbers only: "3.5" stops at the dot and fails, and a value beyond the range of int gives
// an error code instead of wrapping.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

Result Usage(const std::string& usage) { return Fail("usage: " + usage); }

}  // namespace

ScenarioRunner::ScenarioRunner(Runtime& runtime, double frameSeconds)
    : runtime_(runtime), frameSeconds_(frameSeconds), clock_(dynamic_cast<ScriptClock*>(&runtime.GetClock())) {
    // clock_ is null when the runtime uses another kind of clock, and ClockCommand then refuses to
    // work. Follow keeps the address of the runtime's Time, so that object has to outlive the
    // clock's use of it.
    if (clock_) clock_->Follow(runtime.GetTime());
    // The UI commands go into the list before a caller can add any, so on a name clash the UI
    // command is the one found.
    AddUiCommands();
}

// Names are not checked for duplicates. The searches in Execute and Expect stop at the first
// match, so a second command of the same name is not reached.
void ScenarioRunner::AddCommand(std::string name, Command command) {
    extra_.push_back({std::move(name), std::move(command)});
}

// Quotes count only at the start of a word: a"b stays one word with the quote in it, while "a"b
// gives two words, a and b. Inside quotes a backslash takes the next character as it is, so \" is
// a quote and \n is just the letter n. A # starts a comment only where a word would begin, so a#b
// is kept whole.
std::vector<std::string> ScenarioRunner::SplitWords(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            // The unfinished word is still returned, so callers have to look at error before they
            // use the words. error is left untouched on success and should come in empty.
            if (!closed) error = "unclosed quote";
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        // A pair of quotes with nothing between them still adds a word, which lets a script pass
        // an empty value.
        words.push_back(std::move(word));
    }
    return words;
}

// For "Hud/Menu/Play" the root must be named Hud, and Find gets "Menu/Play" from there. A root of
// the right name without that child does not end the search, since another root may share the
// name. The callback returns true to go on and false once something is found. It searches the
// current Runtime, being static. The result is null when nothing matches.
GameObject* ScenarioRunner::FindByPath(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(true, [&](GameObject& o) {
        if (o.transform()->Parent() || o.Name() != rootName) return true;
        if (slash == std::string_view::npos) {
            found = &o;
        } else if (Transform* t = o.transform()->Find(path.substr(slash + 1))) {
            found = t->gameObject();
        }
        return found == nullptr;
    });
    return found;
}

ScenarioRunner::Result ScenarioRunner::RunFile(const std::string& path) {
    // Binary mode hands the text over unchanged; Run strips the carriage return of a Windows line
    // ending itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(fmt::format("{}: cannot open the script", path));
    std::stringstream text;
    text << in.rdbuf();
    return Run(text.str(), path);
}

ScenarioRunner::Result ScenarioRunner::Run(std::string_view script, const std::string& fileName) {
    int lineNo = 0;
    std::size_t start = 0;
    // The <= lets the last line run without a newline after it. find then gives npos, min cuts
    // that to the script's size, and start moves one past the size, which ends the loop. An empty
    // script is one blank line and passes.
    while (start <= script.size()) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        std::string_view line = script.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        // Blank and comment lines are counted too, so the number in a failure matches the one an
        // editor shows.
        ++lineNo;
        std::string error;
        const auto words = SplitWords(line, error);
        Result r = error.empty() ? (words.empty() ? Ok() : Execute(words)) : Fail(error);
        if (!r.ok) return Fail(fmt::format("{}:{}: {}: {}", fileName, lineNo, std::string(line), r.message));
        // Quitting ends the script as a success, with the remaining lines left unplayed. The test
        // follows the failure check, so a line that both quits and fails is still reported. It is
        // made between lines, not between the frames of one command.
        if (runtime_.QuitRequested()) break;
    }
    return Ok();
}

void ScenarioRunner::RunSeconds(double seconds, bool scaled) {
    const Time& time = runtime_.GetTime();
    // The microsecond taken off absorbs rounding: when many small steps add up to a hair less than
    // the target, the loop still stops there instead of playing one frame more. With seconds at 0
    // the target is already past and no frame runs.
    const double until = (scaled ? time.SecondsPrecise() : time.UnscaledSecondsPrecise()) + seconds - 1e-6;
    // Scaled time stands still at time scale 0; never spin for ever.
    const long maxFrames = long(std::ceil(seconds / frameSeconds_)) + 1;
    for (long i = 0; i < maxFrames; ++i) {
        const double now = scaled ? time.SecondsPrecise() : time.UnscaledSecondsPrecise();
        if (now >= until) return;
        Step();
    }
}

void ScenarioRunner::Step() {
    // The driver goes first so that the input it feeds is there for the frame about to run.
    // Calling an empty std::function would throw, hence the test.
    if (driver_) driver_();
    runtime_.Step(frameSeconds_);
}

ScenarioRunner::Result ScenarioRunner::Wait(const std::vector<std::string>& w) {
    // wait SECONDS CHECK...: the check of an `expect` line, tried before every
    // frame until it passes; fails with the check's last finding once SECONDS
    // of frames (at the script's step, whatever the time scale) have run.
    double seconds = 0;
    // The size test has to come first, as w[1] and w[2] are read after it. "moves" is refused
    // because that check plays frames of its own, which would not count against SECONDS.
    if (w.size() < 3 || !ParseDouble(w[1], seconds) || seconds < 0 || w[2] == "moves")
        return Usage("wait SECONDS CHECK (any check of expect but moves)");
    // Rebuilds the words as an expect line: wait 2 active Root/Door true is tried as expect active
    // Root/Door true. Added checks such as text therefore work here as well.
    std::vector<std::string> check{"expect"};
    check.insert(check.end(), w.begin() + 2, w.end());
    // Part of a frame counts as a whole one: 0.05 s at a step of 0.02 s is 2.5, so 3 frames. With
    // the try before the first frame that makes up to four tries, and SECONDS of 0 means a single
    // try with no frame.
    const long maxFrames = long(std::ceil(seconds / frameSeconds_));
    Result r = Expect(check);
    for (long i = 0; !r.ok && i < maxFrames; ++i) {
        Step();
        r = Expect(check);
    }
    if (r.ok) return r;
    return Fail(fmt::format("within {} s: {}", w[1], r.message));
}

// Expects at least one word, which Run ensures by skipping blank lines. Each branch checks its
// word count before it reads further words, and arguments are checked before anything in the game
// changes.
ScenarioRunner::Result ScenarioRunner::Execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "load") {
        if (w.size() != 2) return Usage("load SCENE");
        if (!runtime_.Scenes().LoadScene(w[1])) return Fail(runtime_.Scenes().LastError());
        return Ok();
    }
    if (cmd == "frames") {
        int n = 0;
        if (w.size() != 2 || !ParseInt(w[1], n) || n < 0) return Usage("frames N");
        for (int i = 0; i < n; ++i) Step();
        return Ok();
    }
    if (cmd == "seconds" || cmd == "realtime") {
        double s = 0;
        if (w.size() != 2 || !ParseDouble(w[1], s) || s < 0) return Usage(cmd + " SECONDS");
        RunSeconds(s, cmd == "seconds");
        return Ok();
    }
    if (cmd == "timescale") {
        double s = 0;
        if (w.size() != 2 || !ParseDouble(w[1], s) || s < 0) return Usage("timescale VALUE");
        runtime_.GetTime().TimeScale(float(s));
        return Ok();
    }
    if (cmd == "activate" || cmd == "deactivate") {
        if (w.size() != 2) return Usage(cmd + " PATH");
        GameObject* o = FindByPath(w[1]);
        if (!o) return Fail(fmt::format("no object at \"{}\"", w[1]));
        o->SetActive(cmd == "activate");
        return Ok();
    }
    if (cmd == "send") {
        // send PATH MESSAGE [bool|int|float|string VALUE]
        if (w.size() != 3 && w.size() != 5) return Usage("send PATH MESSAGE [bool|int|float|string VALUE]");
        // Without a type and value the argument stays default-constructed. The type word picks
        // what is stored, so int 1 and float 1 send different types; a value that does not fit its
        // type gives the usage text and nothing is sent.
        MessageArg arg;
        if (w.size() == 5) {
            int i = 0;
            double d = 0;
            if (w[3] == "bool" && (w[4] == "true" || w[4] == "false")) arg = w[4] == "true";
            else if (w[3] == "int" && ParseInt(w[4], i)) arg = i;
            else if (w[3] == "float" && ParseDouble(w[4], d)) arg = float(d);
            else if (w[3] == "string") arg = w[4];
            else return Usage("send PATH MESSAGE [bool|int|float|string VALUE]");
        }
        GameObject* o = FindByPath(w[1]);
        if (!o) return Fail(fmt::format("no object at \"{}\"", w[1]));
        // A message that nobody handles is a failure, so a misspelt name does not pass unnoticed.
        if (o->SendMessage(w[2], arg) == 0) return Fail(fmt::format("nothing on \"{}\" handles \"{}\"", w[1], w[2]));
        return Ok();
    }
    if (cmd == "pref") return Pref(w);
    if (cmd == "clock") return ClockCommand(w);
    if (cmd == "expect") return Expect(w);
    if (cmd == "wait") return Wait(w);
    // Reached only when no built-in name matched, so an added command cannot replace a built-in
    // one. It gets the words without its own name.
    for (const Named& n : extra_)
        if (n.name == cmd) return n.command(std::vector<std::string>(w.begin() + 1, w.end()));
    return Fail(fmt::format("unknown command \"{}\"", cmd));
}

ScenarioRunner::Result ScenarioRunner::Pref(const std::vector<std::string>& w) {
    // pref set int|float|string KEY VALUE, pref delete KEY, pref clear
    PrefStore& prefs = runtime_.Prefs();
    if (w.size() == 2 && w[1] == "clear") {
        prefs.DeleteAll();
        return Ok();
    }
    if (w.size() == 3 && w[1] == "delete") {
        // Deleting a key that does not exist passes, so a script can clear the way without knowing
        // what an earlier run left.
        prefs.DeleteKey(w[2]);
        return Ok();
    }
    if (w.size() == 5 && w[1] == "set") {
        if (w[2] == "int") {
            int v = 0;
            // The value is parsed before the store is touched, so a bad number leaves the old
            // value in place.
            if (!ParseInt(w[4], v)) return Fail(fmt::format("\"{}\" is not a whole number", w[4]));
            prefs.SetInt(w[3], v);
        } else if (w[2] == "float") {
            double v = 0;
            if (!ParseDouble(w[4], v)) return Fail(fmt::format("\"{}\" is not a number", w[4]));
            prefs.SetFloat(w[3], float(v));
        } else if (w[2] == "string") {
            prefs.SetString(w[3], w[4]);
        } else {
            return Usage("pref set int|float|string KEY VALUE");
        }
        return Ok();
    }
    return Usage("pref set int|float|string KEY VALUE | pref delete KEY | pref clear");
}

ScenarioRunner::Result ScenarioRunner::ClockCommand(const std::vector<std::string>& w) {
    // clock advance HOURS (negative winds it back), clock set "YYYY-MM-DD hh:mm:ss"
    if (!clock_) return Fail("this run keeps the device's clock");
    double hours = 0;
    // Hours that are not a number fall through to the usage text at the end. Fractions work: 0.5
    // moves the clock by half an hour.
    if (w.size() == 3 && w[1] == "advance" && ParseDouble(w[2], hours)) {
        clock_->Advance(TimeSpan::FromHours(hours));
        return Ok();
    }
    if (w.size() == 3 && w[1] == "set") {
        // The date and time contain a space, so the script has to quote them to make them the
        // single word this branch counts on.
        const auto when = DateTime::Parse(w[2]);
        if (!when) return Fail(fmt::format("\"{}\" is not a time of the form \"2027-01-31 09:00:00\"", w[2]));
        clock_->Set(*when);
        return Ok();
    }
    return Usage("clock advance HOURS | clock set \"YYYY-MM-DD hh:mm:ss\"");
}

ScenarioRunner::Result ScenarioRunner::Expect(const std::vector<std::string>& w) {
    if (w.size() < 2) return Usage("expect WHAT ...");
    const std::string& what = w[1];
    if (what == "active" || what == "exists") {
        if ((what == "active" && w.size() != 4) || (what == "exists" && w.size() != 3))
            return Usage(what == "active" ? "expect active PATH true|false" : "expect exists PATH");
        GameObject* o = FindByPath(w[2]);
        // An inactive object passes, since FindByPath looks at those too.
        if (what == "exists") return o ? Ok() : Fail(fmt::format("expected an object at \"{}\", found none", w[2]));
        if (w[3] != "true" && w[3] != "false") return Usage("expect active PATH true|false");
        // A missing object fails even when false is wanted: inactive is not the same as absent.
        if (!o) return Fail(fmt::format("expected \"{}\" to be {}, found no such object", w[2], w[3] == "true" ? "active" : "inactive"));
        const bool want = w[3] == "true";
        if (o->ActiveInHierarchy() != want)
            return Fail(fmt::format("expected \"{}\" {}, found it {}", w[2], want ? "active" : "inactive", want ? "inactive" : "active"));
        return Ok();
    }
    if (what == "pref") {
        // expect pref int|float|string KEY VALUE, expect pref missing KEY
        PrefStore& prefs = runtime_.Prefs();
        if (w.size() == 4 && w[2] == "missing")
            return prefs.HasKey(w[3]) ? Fail(fmt::format("expected no key \"{}\", found one", w[3])) : Ok();
        if (w.size() != 5) return Usage("expect pref int|float|string KEY VALUE | expect pref missing KEY");
        const std::string& key = w[3];
        // Checked before the value is read, because the getters below get a default. Without this,
        // expecting 0 would pass on a key that was never set.
        if (!prefs.HasKey(key)) return Fail(fmt::format("expected \"{}\" = {}, found no such key", key, w[4]));
        if (w[2] == "int") {
            int want = 0;
            if (!ParseInt(w[4], want)) return Fail(fmt::format("\"{}\" is not a whole number", w[4]));
            const int found = prefs.GetInt(key, 0);
            return found == want ? Ok() : Fail(fmt::format("expected \"{}\" = {}, found {}", key, want, found));
        }
        if (w[2] == "float") {
            double want = 0;
            if (!ParseDouble(w[4], want)) return Fail(fmt::format("\"{}\" is not a number", w[4]));
            const float found = prefs.GetFloat(key, 0.0f);
            // The stored value is a float and the script's a double, so 0.1 does not compare
            // equal. The margin is 0.00001 up to a size of 1 and grows with the number after that:
            // 5000 allows 0.05.
            return std::abs(double(found) - want) <= 1e-5 * std::max(1.0, std::abs(want))
                       ? Ok()
                       : Fail(fmt::format("expected \"{}\" = {}, found {}", key, want, found));
        }
        if (w[2] == "string") {
            const std::string found = prefs.GetString(key, "");
            return found == w[4] ? Ok() : Fail(fmt::format("expected \"{}\" = \"{}\", found \"{}\"", key, w[4], found));
        }
        return Usage("expect pref int|float|string KEY VALUE");
    }
    if (what == "file") {
        // expect file NAME [contains TEXT]
        if (w.size() != 3 && !(w.size() == 5 && w[3] == "contains")) return Usage("expect file NAME [contains TEXT]");
        const auto bytes = runtime_.Data().Read(w[2]);
        if (!bytes) return Fail(fmt::format("expected the data file \"{}\", found none", w[2]));
        // Looks for the exact text anywhere in the file, case included. On failure only the size
        // is reported, not the content.
        if (w.size() == 5 && bytes->find(w[4]) == std::string::npos)
            return Fail(fmt::format("expected \"{}\" to contain \"{}\", found {} bytes without it", w[2], w[4], bytes->size()));
        return Ok();
    }
    if (what == "log") {
        if (w.size() != 3) return Usage("expect log TEXT");
        return runtime_.Log().Contains(w[2]) ? Ok() : Fail(fmt::format("expected a log line containing \"{}\", found none", w[2]));
    }
    if (what == "position") {
        // expect position PATH X Y Z TOLERANCE: the object's world position
        double v[4];
        if (w.size() != 7 || !ParseDouble(w[3], v[0]) || !ParseDouble(w[4], v[1]) || !ParseDouble(w[5], v[2]) ||
            !ParseDouble(w[6], v[3]))
            return Usage("expect position PATH X Y Z TOLERANCE");
        GameObject* o = FindByPath(w[2]);
        if (!o) return Fail(fmt::format("expected \"{}\" near ({}, {}, {}), found no such object", w[2], v[0], v[1], v[2]));
        const Vec3 p = o->transform()->Position();
        const float d = Distance(p, Vec3(float(v[0]), float(v[1]), float(v[2])));
        // The edge counts as near: an object at (3, 0, 4) is 5 from the origin and passes with a
        // tolerance of 5.
        if (d > v[3])
            return Fail(fmt::format("expected \"{}\" within {} of ({}, {}, {}), found it at ({:.2f}, {:.2f}, {:.2f})", w[2],
                                    v[3], v[0], v[1], v[2], p.x, p.y, p.z));
        return Ok();
    }
    if (what == "moves") {
        // expect moves PATH SECONDS: runs frames until the object's world position
        // changes (by more than a millimetre), failing after SECONDS
        double seconds = 0;
        if (w.size() != 4 || !ParseDouble(w[3], seconds) || seconds <= 0) return Usage("expect moves PATH SECONDS");
        GameObject* o = FindByPath(w[2]);
        if (!o) return Fail(fmt::format("expected \"{}\" to move, found no such object", w[2]));
        const Vec3 from = o->transform()->Position();
        const long frames = long(std::ceil(seconds / frameSeconds_));
        for (long i = 0; i < frames; ++i) {
            Step();
            // Looked up again after each frame, because the frame may have destroyed the object
            // and left the old pointer dangling.
            o = FindByPath(w[2]);
            if (!o) return Fail(fmt::format("expected \"{}\" to move, found it gone", w[2]));
            // Measured from the starting point, not from the previous frame, so slow movement adds
            // up: 0.0004 a frame passes on the third frame, at 0.0012.
            if (Distance(o->transform()->Position(), from) > 1e-3f) return Ok();
        }
        return Fail(fmt::format("expected \"{}\" to move within {} s, found it still at ({:.3f}, {:.3f}, {:.3f})",
                                w[2], seconds, from.x, from.y, from.z));
    }
    if (what == "timescale") {
        double want = 0.0;
        if (w.size() != 3 || !ParseDouble(w[2], want)) return Usage("expect timescale VALUE");
        const float found = runtime_.GetTime().TimeScale();
        // Compared as floats with a small margin, so a scale such as 0.1 need not match to the
        // last bit.
        return std::abs(found - float(want)) < 1e-4f ? Ok()
                                                     : Fail(fmt::format("expected time scale {}, found {}", w[2], found));
    }
    if (what == "scene") {
        if (w.size() != 3) return Usage("expect scene NAME");
        const std::string& found = runtime_.Scenes().ActiveScene().Name();
        return found == w[2] ? Ok() : Fail(fmt::format("expected scene \"{}\", found \"{}\"", w[2], found));
    }
    // An added check is stored under a name with a space in it: expect text PATH TEXT looks for
    // "expect text" and passes on PATH and TEXT.
    for (const Named& n : extra_)
        if (n.name == "expect " + what) return n.command(std::vector<std::string>(w.begin() + 2, w.end()));
    return Fail(fmt::format("unknown expectation \"{}\"", what));
}

}  // namespace engine
