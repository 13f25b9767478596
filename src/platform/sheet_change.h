#pragma once
// What a choice of a driver's option does to the sheet as drawn, judged from
// the code the driver sends for it, and where that code comes in what CUPS
// sends. Plain C++ without CUPS's library or Qt: the driver reader judges
// with it, the program reads the reader's words with it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a choice does to the sheet as drawn: the sides it sets (PostScript's
// /Duplex and /Tumble, setduplexmode and settumble; PJL's DUPLEX and
// BINDING), and the ways it lays the pages out otherwise: a booklet, a fold,
// a turn, a mirror, several pages a sheet, a scale to another paper, a
// negative, a shift of the drawing on the paper. None of it: the choice
// leaves the sheet as drawn.
struct SheetChange {
    enum class Duplex { Unsaid, Off, On };
    Duplex duplex = Duplex::Unsaid;
    int edge = 0;  // the edge it binds on: 1 long, 2 short; 0 not said
    // Of "booklet", "fold", "turn", "mirror", "n-up", "scale", "negative",
    // "shift", in that order.
    std::vector<std::string> layout{};
    bool LeavesTheSheet() const { return duplex == Duplex::Unsaid && edge == 0 && layout.empty(); }
    bool operator==(const SheetChange&) const = default;
};

// The words of the reader's report for a change (one-sided, two-sided,
// long-edge, short-edge and the layout words, apart by commas; none: the
// sheet as drawn), both ways.
SheetChange ParseSheetChange(std::string_view words);
std::string SheetChangeWords(const SheetChange& change);

// The sections of a driver's code in the order CUPS's PostScript filter
// sends them: the code that leaves the printer's server loop, the job's PJL,
// the prolog, all the document's setup, then all code for any place, then
// each page's setup.
enum class CodeSection { ExitServer, Jcl, Prolog, DocumentSetup, AnySetup, PageSetup };
// Where an option's code comes in what is sent: by section, then by its
// order within the section (options of one place come in no certain order).
std::pair<int, float> PlaceSent(CodeSection section, float order);

// The code in lower case without blanks, so that "/Duplex  true" and
// "DUPLEX = ON" read alike; lines that are comments are none of it (a
// Foomatic driver's "%% FoomaticRIPOptionSetting: ..." stands for the
// setting its filter sends, which is judged instead).
std::string SqueezedCode(std::string_view text);

// Names a driver gives its one-sided choice, in the order they are taken
// where CUPS maps none, and where a choice without code under an option
// named for duplex is read by its name.
inline constexpr const char* kOneSidedNames[] = {"None", "Off", "False", "Simplex", "OneSided"};

// An option of a driver with the code each choice sends (for a Foomatic
// driver, the setting its filter sends for the choice).
struct OptionCode {
    struct Choice {
        std::string keyword, code;
    };
    std::string keyword;
    std::vector<Choice> choices;
};

// What each choice of each of the driver's options does ([option][choice]),
// from its code alone, whatever the choice is named: code that leaves the
// sheet (a portrait /Orientation 0, false, 0, OFF) changes nothing, a choice
// named None whose code turns the page turns it. Code that a choice runs
// only where `userdict /D known` holds, D a dictionary that choices of
// another option put there, is that option's doing: its choices that put D
// do what the guarded code does, and the guarding choice nothing (Ricoh's
// OverlapFold folds only as its fold type set up). Two things are not read
// from the code: a choice without code under an option named for duplex or
// sides sets the sides its name says (CUPS's own names: None, DuplexNoTumble,
// ...), and options that choose the colour, the tray, the paper, the
// resolution or the quality, or where a staple or a punch goes, are the
// designer's and change nothing (Ricoh turns the page for a staple at its
// foot), and so is the paper size, which every job names A4.
std::vector<std::vector<SheetChange>> WhatTheChoicesDo(const std::vector<OptionCode>& options);
