#include "platform/sheet_change.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "platform/keyword_match.h"

namespace {
using Duplex = SheetChange::Duplex;

// The ways a choice lays the pages out, in the order the report says them.
const char* const kLayoutWords[] = {"booklet", "fold", "turn", "mirror", "n-up", "scale", "negative", "shift"};

void AddLayout(SheetChange& change, std::string_view word) {
    if (std::find(change.layout.begin(), change.layout.end(), word) != change.layout.end()) return;
    const auto rank = [](std::string_view w) {
        const auto at = std::find(std::begin(kLayoutWords), std::end(kLayoutWords), w);
        return at - std::begin(kLayoutWords);
    };
    const auto at = std::find_if(change.layout.begin(), change.layout.end(),
                                 [&](const std::string& have) { return rank(have) > rank(word); });
    change.layout.emplace(at, word);
}

// Where the choice sets nothing of its own, what another does is its.
void Add(SheetChange& change, const SheetChange& more) {
    if (change.duplex == Duplex::Unsaid) change.duplex = more.duplex;
    if (!change.edge) change.edge = more.edge;
    for (const std::string& word : more.layout) AddLayout(change, word);
}
}  // namespace

SheetChange ParseSheetChange(std::string_view words) {
    SheetChange change;
    while (!words.empty()) {
        const std::size_t comma = words.find(',');
        const std::string_view word = words.substr(0, comma);
        words = comma == std::string_view::npos ? std::string_view() : words.substr(comma + 1);
        if (word == "one-sided") change.duplex = Duplex::Off;
        else if (word == "two-sided") change.duplex = Duplex::On;
        else if (word == "long-edge") change.edge = 1;
        else if (word == "short-edge") change.edge = 2;
        else if (!word.empty()) change.layout.emplace_back(word);
    }
    return change;
}

std::string SheetChangeWords(const SheetChange& change) {
    std::vector<std::string> words;
    if (change.duplex != Duplex::Unsaid) words.emplace_back(change.duplex == Duplex::On ? "two-sided" : "one-sided");
    if (change.edge) words.emplace_back(change.edge == 1 ? "long-edge" : "short-edge");
    words.insert(words.end(), change.layout.begin(), change.layout.end());
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ",") + word;
    return joined;
}

std::pair<int, float> PlaceSent(CodeSection section, float order) { return {int(section), order}; }

std::string SqueezedCode(std::string_view text) {
    std::string squeezed;
    bool comment = false, lineStart = true;
    for (const char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (c == '\n' || c == '\r') comment = false, lineStart = true;
        else if (lineStart && c == '%') comment = true;
        if (!blank) lineStart = false;
        if (!comment && !blank) squeezed += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return squeezed;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a fragment of squeezed code does. A "#" in the fragment stands for a
// whole number, which must lie from `least` to `most` (a value that does
// something: /Fold 0, a booklet of kind 0 and /NumberUp 1 do nothing); a
// "+" for a whole number of either sign whose size must lie so (a shift's
// figure: the drawing moves whichever way it points, by -25 as by 25, and
// by -0 no more than by 0); a "~" for any run of code, none too, without
// "<<" or ">>", so that a key is read wherever it stands in its dictionary.
struct CodeRule {
    const char* fragment;
    Duplex duplex;
    int edge;
    const char* layout;
    long least = 1, most = LONG_MAX;
};

// Whether the code from c on begins with what the rule's fragment from f on
// stands for.
bool MatchesAt(const std::string& code, std::size_t c, const char* f, const CodeRule& rule) {
    for (; *f; ++f) {
        if (*f == '~') {
            for (;; ++c) {
                if (MatchesAt(code, c, f + 1, rule)) return true;
                if (c >= code.size() || code.compare(c, 2, "<<") == 0 || code.compare(c, 2, ">>") == 0) return false;
            }
        }
        if (*f != '#' && *f != '+') {
            if (c >= code.size() || code[c] != *f) return false;
            ++c;
            continue;
        }
        // A whole number, its sign too where the fragment reads one: not the
        // end of a longer one. One too long for a long is the largest, past
        // every bound.
        const std::size_t begin = c;
        if (*f == '+' && c < code.size() && code[c] == '-') ++c;
        if (c >= code.size() || !IsDigit(code[c]) || (begin > 0 && IsDigit(code[begin - 1]))) return false;
        long size = 0;
        for (; c < code.size() && IsDigit(code[c]); ++c) {
            const int digit = code[c] - '0';
            size = size > (LONG_MAX - digit) / 10 ? LONG_MAX : size * 10 + digit;
        }
        if (size < rule.least || size > rule.most) return false;
    }
    return true;
}

bool Matches(const std::string& code, const CodeRule& rule) {
    for (std::size_t at = 0; at < code.size(); ++at)
        if (MatchesAt(code, at, rule.fragment, rule)) return true;
    return false;
}

// The code's fragments that change the sheet, rule by rule. The sides:
// PostScript's setpagedevice /Duplex and /Tumble, statusdict's
// setduplexmode and settumble, PJL's DUPLEX and BINDING. Booklets (a
// booklet mode, Kyocera's setkcbooklet of a kind, PJL's BOOKLET=ON,
// Toshiba's BOOKLET=size, Konica Minolta's combination of layout 1 and its
// adhesive binding, layout 6), folds
// (/Fold of a kind, Sharp's /Fold [...] and /BundleMode, Konica Minolta's
// centre fold, PJL's folding on and Ricoh's Z-folds), several pages a
// sheet (/Nup true, /NumberUp of 2 or more, Konica Minolta's other
// combinations of a layout: 2 in 1, 2 repeat and its reversals), turns (180 rotate in a page procedure,
// the page's /Orientation other than upright (not an n-up layout's),
// Epson's, Sharp's, Ricoh's, Kyocera's and Oki's own turns, and Samsung's
// reverse two-sided, a setting of the printer's own that the code does not
// explain, taken for a turn of the backs so that a job names it off), mirrors
// (/MirrorPrint true, a page procedure's -1 1 scale), a scale to another
// paper (HP's SetAutoScale true; a page size policy, wherever it stands in
// /Policies, that fits the page to another paper where A4 is not loaded: 3,
// 4, 7; a paper of a fixed size other than A4 put in the page device by
// an option other than the paper's, which fits every page to it: HP's fit to
// Letter, /PageSize [612 792]), a negative (/NegativePrint true), a shift of
// the drawing on the paper, which cuts off its edge, whichever way its
// figure points (Sharp's /MarginShift, Canon's /Gutter, at the left or the
// top and, negative, at the right or the foot, and its front and back
// /ImageShift, set by one of its four figures, Konica Minolta's image
// shift). Values that leave the sheet as drawn (false, 0, -0, 0.00, OFF,
// /Orientation 0) match none.
const CodeRule kCodeRules[] = {
    {"/duplextrue", Duplex::On, 0, nullptr},
    {"truesetduplexmode", Duplex::On, 0, nullptr},
    {"setduplex=on", Duplex::On, 0, nullptr},
    {"/duplexfalse", Duplex::Off, 0, nullptr},
    {"falsesetduplexmode", Duplex::Off, 0, nullptr},
    {"setduplex=off", Duplex::Off, 0, nullptr},
    {"/tumblefalse", Duplex::Unsaid, 1, nullptr},
    {"falsesettumble", Duplex::Unsaid, 1, nullptr},
    {"setbinding=longedge", Duplex::Unsaid, 1, nullptr},
    {"/tumbletrue", Duplex::Unsaid, 2, nullptr},
    {"truesettumble", Duplex::Unsaid, 2, nullptr},
    {"setbinding=shortedge", Duplex::Unsaid, 2, nullptr},
    {"/booklettrue", Duplex::Unsaid, 0, "booklet"},
    {"/booklet#", Duplex::Unsaid, 0, "booklet"},
    {"/bookletmode(", Duplex::Unsaid, 0, "booklet"},
    {"#statusdict/setkcbooklet", Duplex::Unsaid, 0, "booklet"},
    {"booklet=on", Duplex::Unsaid, 0, "booklet"},
    {"dsscprintbooklet=", Duplex::Unsaid, 0, "booklet"},
    {"<</layout#>>/kmoptions", Duplex::Unsaid, 0, "booklet", 1, 1},
    {"<</layout#>>/kmoptions", Duplex::Unsaid, 0, "booklet", 6, 6},
    {"/fold#", Duplex::Unsaid, 0, "fold"},
    {"/fold[", Duplex::Unsaid, 0, "fold"},
    {"/bundlemodetrue", Duplex::Unsaid, 0, "fold"},
    {"/foldtype(", Duplex::Unsaid, 0, "fold"},
    {"folding=on", Duplex::Unsaid, 0, "fold"},
    {"fold=on", Duplex::Unsaid, 0, "fold"},
    {"setfold=z", Duplex::Unsaid, 0, "fold"},
    {"(on)/rdeviceprocset/procsetfindresource/setsquarefold", Duplex::Unsaid, 0, "fold"},
    {"/nuptrue", Duplex::Unsaid, 0, "n-up"},
    {"/numberup#", Duplex::Unsaid, 0, "n-up", 2},
    {"<</layout#>>/kmoptions", Duplex::Unsaid, 0, "n-up", 2, 5},
    {"<</layout#>>/kmoptions", Duplex::Unsaid, 0, "n-up", 7},
    {"180rotate", Duplex::Unsaid, 0, "turn"},
    {"<</orientation#>", Duplex::Unsaid, 0, "turn", 1, 3},
    {"2add4mod>>setpagedevice", Duplex::Unsaid, 0, "turn"},
    {"true/customprocs/procsetfindresource/setrotate180degrees", Duplex::Unsaid, 0, "turn"},
    {"/reverseimage#", Duplex::Unsaid, 0, "turn"},
    {"reverseimage=on", Duplex::Unsaid, 0, "turn"},
    {"#/rdeviceprocset/procsetfindresource/setimagerotation", Duplex::Unsaid, 0, "turn", 1, 1},
    {"#/rdeviceprocset/procsetfindresource/setorientationoverride", Duplex::Unsaid, 0, "turn", 1, 1},
    {"/morientationmode#", Duplex::Unsaid, 0, "turn", 1, 1},
    {"/ok@_pagerotatetrue", Duplex::Unsaid, 0, "turn"},
    {"/secreverseduplextrueput", Duplex::Unsaid, 0, "turn"},
    {"/mirrorprinttrue", Duplex::Unsaid, 0, "mirror"},
    {"-11scale", Duplex::Unsaid, 0, "mirror"},
    {"1-1scale", Duplex::Unsaid, 0, "mirror"},
    {"/setautoscalegettrueexchexec", Duplex::Unsaid, 0, "scale"},
    {"/policies<<~/pagesize#", Duplex::Unsaid, 0, "scale", 3, 4},
    {"/policies<<~/pagesize#", Duplex::Unsaid, 0, "scale", 7, 7},
    {"/pagesize[", Duplex::Unsaid, 0, "scale"},
    {"/negativeprinttrue", Duplex::Unsaid, 0, "negative"},
    {"/marginshift+", Duplex::Unsaid, 0, "shift"},
    {"/gutter+", Duplex::Unsaid, 0, "shift"},
    {"/kmimageshift+", Duplex::Unsaid, 0, "shift"},
    {"/imageshiftgetaloadpop~+.", Duplex::Unsaid, 0, "shift"},
    {"/imageshiftgetaloadpop~.+exchpop", Duplex::Unsaid, 0, "shift"},
};

// Fragments that leave the sheet as drawn though a rule above would read a
// change in them, cut out before the rules read the code: Konica Minolta's
// fold type Off, Ricoh's folder set to its fold type 9, which only the
// fold type's choice of no fold sends, and A4 put in the page device (the
// paper every sheet is drawn on).
const char* const kLeavingFragments[] = {"/foldtype(off)", "/fold1/folddetails<</type10/foldtype9/", "/pagesize[595842]"};

SheetChange WhatTheCodeDoes(std::string code) {
    for (const char* leaving : kLeavingFragments)
        for (std::size_t at; (at = code.find(leaving)) != std::string::npos;) code.erase(at, std::strlen(leaving));
    SheetChange change;
    for (const CodeRule& rule : kCodeRules) {
        if (!Matches(code, rule)) continue;
        if (rule.duplex != Duplex::Unsaid && change.duplex == Duplex::Unsaid) change.duplex = rule.duplex;
        if (rule.edge && !change.edge) change.edge = rule.edge;
        if (rule.layout) AddLayout(change, rule.layout);
    }
    return change;
}

// Code run only where a dictionary is in userdict: "userdict/<name>known{"
// up to its closing "}if".
struct Guarded {
    std::string dictionary;
    std::size_t begin, end;  // of the whole test in the squeezed code
    std::string body;
};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

std::vector<Guarded> GuardedCode(const std::string& code) {
    std::vector<Guarded> found;
    const std::string opening = "userdict/", known = "known{";
    for (std::size_t at = code.find(opening); at != std::string::npos; at = code.find(opening, at + 1)) {
        const std::size_t nameAt = at + opening.size();
        std::size_t c = code.find(known, nameAt);
        if (c == std::string::npos) break;
        const std::string name = code.substr(nameAt, c - nameAt);
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar)) continue;
        const std::size_t bodyAt = c + known.size();
        int depth = 1;
        for (c = bodyAt; c < code.size() && depth; ++c) depth += code[c] == '{' ? 1 : code[c] == '}' ? -1 : 0;
        // Only "{...}if": an "ifelse" runs code either way.
        if (depth || code.compare(c, 2, "if") != 0 || code.compare(c, 6, "ifelse") == 0) continue;
        found.push_back({name, at, c + 2, code.substr(bodyAt, c - 1 - bodyAt)});
        at = c;
    }
    return found;
}

// Whether the code puts the dictionary into userdict ("userdict /D 1 dict put").
bool PutsDictionary(const std::string& code, const std::string& dictionary) {
    const std::string put = "userdict/" + dictionary;
    for (std::size_t at = code.find(put); at != std::string::npos; at = code.find(put, at + 1)) {
        std::size_t c = at + put.size();
        if (c >= code.size() || !IsDigit(code[c])) continue;
        while (c < code.size() && IsDigit(code[c])) ++c;
        if (code.compare(c, 7, "dictput") == 0) return true;
    }
    return false;
}

template <typename Names>
bool IsOneOf(std::string_view name, const Names& names) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return SameKeyword(name, n); });
}

// The designer's options, by their names, whatever their code does; and
// the paper, which every job names A4 (Kyocera's sizes carry a policy that
// fits the page to another paper where that one is not loaded).
bool NeverChangesTheSheet(const std::string& keyword) {
    const std::string lower = InLowerCase(keyword);
    if (lower == "pagesize" || lower == "pageregion") return true;
    for (const char* name : {"color", "colour", "inputslot", "mediatype", "resolution", "quality", "outputbin", "tray",
                             "staple", "punch"})
        if (Contains(lower, name)) return true;
    return false;
}

// The sides a choice without code sets under an option named for duplex or
// sides, by the names CUPS and the drivers give them (the edge: none where
// it is set elsewhere).
SheetChange SidesByName(const std::string& option, const std::string& choice) {
    SheetChange change;
    const std::string keyword = InLowerCase(option);
    if (!Contains(keyword, "duplex")) return change;
    using Names = std::initializer_list<const char*>;
    if (IsOneOf(choice, kOneSidedNames)) change.duplex = Duplex::Off;
    else if (IsOneOf(choice, Names{"DuplexNoTumble", "LongEdge"})) change.duplex = Duplex::On, change.edge = 1;
    else if (IsOneOf(choice, Names{"DuplexTumble", "ShortEdge"})) change.duplex = Duplex::On, change.edge = 2;
    else if (IsOneOf(choice, Names{"True", "On"})) change.duplex = Duplex::On;
    return change;
}
}  // namespace

std::vector<std::vector<SheetChange>> WhatTheChoicesDo(const std::vector<OptionCode>& options) {
    std::vector<std::vector<std::string>> codes(options.size());
    for (std::size_t o = 0; o < options.size(); ++o)
        for (const OptionCode::Choice& choice : options[o].choices) codes[o].push_back(SqueezedCode(choice.code));
    const auto judged = [&](std::size_t o) { return !NeverChangesTheSheet(options[o].keyword); };
    // The choices of other options that put the dictionary, where each such
    // option has a choice that does not (else the dictionary is always
    // there, whatever is chosen, and the guarded code always runs).
    const auto putBy = [&](std::size_t guarding, const std::string& dictionary) {
        std::vector<std::pair<std::size_t, std::size_t>> putting;
        for (std::size_t o = 0; o < options.size(); ++o) {
            if (o == guarding || !judged(o)) continue;
            std::size_t puts = 0;
            for (std::size_t c = 0; c < codes[o].size(); ++c)
                if (PutsDictionary(codes[o][c], dictionary)) putting.emplace_back(o, c), ++puts;
            if (puts && puts == codes[o].size()) return decltype(putting){};
        }
        return putting;
    };
    std::vector<std::vector<SheetChange>> does(options.size());
    for (std::size_t o = 0; o < options.size(); ++o) does[o].resize(codes[o].size());
    std::vector<std::vector<SheetChange>> moved = does;
    for (std::size_t o = 0; o < options.size(); ++o) {
        if (!judged(o)) continue;
        for (std::size_t c = 0; c < codes[o].size(); ++c) {
            std::string own = codes[o][c];
            const std::vector<Guarded> guarded = GuardedCode(own);
            for (auto g = guarded.rbegin(); g != guarded.rend(); ++g) {
                const auto putting = putBy(o, g->dictionary);
                if (putting.empty()) continue;
                const SheetChange change = WhatTheCodeDoes(g->body);
                for (const auto& [option, choice] : putting) Add(moved[option][choice], change);
                own.erase(g->begin, g->end - g->begin);
            }
            does[o][c] = codes[o][c].empty() ? SidesByName(options[o].keyword, options[o].choices[c].keyword) : WhatTheCodeDoes(own);
        }
    }
    // A one-sided choice binds no edge.
    for (std::size_t o = 0; o < options.size(); ++o)
        for (std::size_t c = 0; c < does[o].size(); ++c) {
            Add(does[o][c], moved[o][c]);
            if (does[o][c].duplex == Duplex::Off) does[o][c].edge = 0;
        }
    return does;
}
