#include "platform/sheet_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The choices' code below is copied from Debian's openprinting-ppds (the
// driver named before each option), save where a row says it is made up.
namespace {
struct Option {
    const char* keyword;
    std::vector<OptionCode::Choice> choices;
    std::vector<const char*> words;  // what each choice does, as the report says it
};

// Judges the options as one driver's and compares each choice's words.
void ExpectJudged(const std::vector<Option>& driver) {
    std::vector<OptionCode> codes;
    for (const Option& option : driver) codes.push_back({option.keyword, option.choices});
    const std::vector<std::vector<SheetChange>> does = WhatTheChoicesDo(codes);
    ASSERT_EQ(does.size(), driver.size());
    for (std::size_t o = 0; o < driver.size(); ++o) {
        ASSERT_EQ(does[o].size(), driver[o].words.size()) << driver[o].keyword;
        for (std::size_t c = 0; c < does[o].size(); ++c)
            EXPECT_EQ(SheetChangeWords(does[o][c]), driver[o].words[c])
                << driver[o].keyword << "=" << driver[o].choices[c].keyword;
    }
}

// HP's fit of every page to a paper of the size given, as its OfficeJet
// 9100's paper policy sends it.
std::string HpFitTo(const std::string& width, const std::string& height) {
    return "\nuserdict begin\n  /HPppX1 0 def\n  /HPppY1 0 def\n  /HPppScale 1 def\n  <</DeferredMediaSelection true\n"
           "    /BeginPage {pop userdict begin HPppX1 HPppY1 translate HPppScale HPppScale scale end} bind>> "
           "setpagedevice\n  /HPwmSPD {setpagedevice} bind def\n  /setpagedevice {userdict begin dup /PageSize known "
           "{/HPwmPgWidth exch /PageSize get aload pop /HPwmPgHeight exch def def\n      /HPppScale " + width +
           " HPwmPgWidth div dup " + height + " HPwmPgHeight div dup 3 1 roll lt {pop} {exch pop} ifelse def\n"
           "      HPppScale 1 gt {/HPppScale 1 def}if\n      /HPppX1 " + width +
           " HPwmPgWidth HPppScale mul sub 2 div def\n      /HPppY1 " + height +
           " HPwmPgHeight HPppScale mul sub 2 div def\n      <</PageSize [" + width + " " + height +
           "] /ImagingBBox null>> setpagedevice}{setpagedevice}ifelse end} bind def\nend";
}

const char* const kKmOptions = " >> /KMOptions /ProcSet findresource /setKMoptions get exec";
std::string Km(const char* dictionary) { return std::string("<< ") + dictionary + kKmOptions; }
}  // namespace

// What a choice does is read from its code alone, each option by itself:
// a layout of Konica Minolta's other than 0 lays the pages out, HP's
// automatic scale and its fit to a paper other than A4 scale, Ricoh's negative prints a negative, /NumberUp of 2
// or more puts several pages on a sheet (1 does not); a choice named None,
// Off or Default does what its code does, and an option whose every choice
// turns turns with each; values that leave the sheet (false, 0, OFF, a
// portrait orientation, Konica Minolta's fold type Off, Ricoh's folder told
// to fold none) change nothing; a staple option never does.
TEST(SheetChange, EachChoiceIsJudgedByItsCode) {
    const std::string autoScale =
        "\n  /HPDict /ProcSet findresource /SetAutoScale get true exch exec /HPDict /ProcSet findresource "
        "/SetDestinationPageSize get [792 1224] exch exec\n  <<>> setpagedevice";
    const std::string turn180 =
        "userdict /180rotdetail known not\n{\nuserdict /180rotdetail true put\n1 dict begin currentpagedevice "
        "/Install get aload\n  /aaa exch def { currentpagedevice /PageSize get aload pop translate 180 rotate } bind "
        "aload\n  length /aaa load length add array astore cvx /Install exch def currentdict end setpagedevice\n} if";
    const std::vector<Option> cases = {
        // KONICA_MINOLTA/KO1050UX.ppd
        {"Combination",
         {{"None", Km("/Layout 0")},
          {"Booklet", "<< /Collate true >> setpagedevice\n " + Km("/Layout 1")},
          {"2in1", "<< /Collate true >> setpagedevice\n " + Km("/Layout 2")},
          {"2repeat", "<< /Collate true >> setpagedevice\n " + Km("/Layout 3")},
          {"2repeatreR", Km("/Layout 4")},
          {"AdhesiveBinding", "<< /Collate true >> setpagedevice\n " + Km("/Layout 6")}},
         {"", "booklet", "n-up", "n-up", "n-up", "booklet"}},
        {"Fold",
         {{"None", Km("/FoldType (Off) /StitchType false /TrimType false")},
          {"ZFold1", Km("/FoldType (ZFold) /FeedDirection (LEF)")},
          {"HalfFoldIn", Km("/FoldType (CenterFoldIn) /StitchType false /TrimType false")}},
         {"", "fold", "fold"}},
        // HP/HP_Designjet_5000_PS3.ppd
        {"HPAutoScaling", {{"Off", " "}, {"Tabloid", autoScale}}, {"", "scale"}},
        // Lexmark/Lexmark_C510.ppd: a page fitted to another paper where A4
        // is not loaded scales; one put on another at full size does not.
        {"FormSubstitution",
         {{"PrinterS", ""},
          {"FitToNearest", "<< /Policies << /PageSize 3 >> >> setpagedevice"},
          {"FitNextLarger", "<< /Policies << /PageSize 4 >> >> setpagedevice"},
          {"UseNearest", "<< /Policies << /PageSize 5 >> >> setpagedevice"}},
         {"", "scale", "scale", ""}},
        // Gestetner/PS/Gestetner-C7425dn_PS.ppd: the policy before
        // another in /Policies; scaled to the nearest paper loaded (3), not
        // when put on it uncut or asked (5, 2).
        {"RIPaperPolicy",
         {{"PromptUser",
           "\n  <</DeferredMediaSelection true>> setpagedevice\n  <</Policies << /PageSize 2 /MediaType 2 >> >> "
           "setpagedevice"},
          {"NearestSizeAdjust",
           "\n  <</DeferredMediaSelection false>> setpagedevice\n  <</Policies << /PageSize 3 /MediaType 2 >> >> "
           "setpagedevice"},
          {"NearestSizeNoAdjust",
           "\n  <</DeferredMediaSelection false>> setpagedevice\n  <</Policies << /PageSize 5 /MediaType 2 >> >> "
           "setpagedevice"}},
         {"", "scale", ""}},
        // HP/hp_officejet_9100_series.ppd: the page put on a paper of its
        // own size, Letter, and scaled to it; A4, on which every sheet is
        // drawn, leaves it as it is.
        {"HPPaperPolicy",
         {{"PromptUser", "\n   <</DeferredMediaSelection true>> setpagedevice"},
          {"NearestSizeAdjust",
           "\n   <</DeferredMediaSelection false>> setpagedevice\n   <</Policies << /PageSize 3 >> >> setpagedevice"},
          {"NearestSizeNoAdjust",
           "\n   <</DeferredMediaSelection false>> setpagedevice\n   <</Policies << /PageSize 5 >> >> setpagedevice"},
          {"Letter", HpFitTo("612", "792")},
          {"A4", HpFitTo("595", "842")}},
         {"", "scale", "", "scale", ""}},
        // Made up: a policy after another, and one of another dictionary
        // after /Policies.
        {"Policy",
         {{"After", "<< /Policies << /MediaType 2 /PageSize 7 >> >> setpagedevice"},
          {"Outside", "<< /Policies << /MediaType 2 >> /Fit << /PageSize 3 >> >> setpagedevice"}},
         {"scale", ""}},
        // Ricoh/PS/Ricoh-DDP_92_PS.ppd
        {"NegativePrint",
         {{"True", "<</NegativePrint true>> setpagedevice"}, {"False", "<</NegativePrint false>> setpagedevice"}},
         {"negative", ""}},
        // Made up, as a vendor's pages a sheet would be coded.
        {"PageLayout",
         {{"1", "<</NumberUp 1>> setpagedevice"},
          {"2", "<</NumberUp 2>> setpagedevice"},
          {"4", "<</NumberUp 4>> setpagedevice"},
          {"16", "<</NumberUp 16>> setpagedevice"}},
         {"", "n-up", "n-up", "n-up"}},
        // Made up: choices named to keep the sheet, whose code does not,
        // under an option named for a turn.
        {"Rotate180",
         {{"None", "<</BeginPage{pop 180 rotate 0 0 translate}>>setpagedevice"},
          {"Default", "<</MirrorPrint true>> setpagedevice"},
          {"Off", "<</Orientation 0>> setpagedevice"},
          {"On", "<</Orientation 2>> setpagedevice"}},
         {"turn", "mirror", "", "turn"}},
        // Utax/Global/English/TA3206ci.ppd's turn, under an option of two
        // choices that both turn (made up).
        {"Rotate", {{"R90", turn180}, {"R180", turn180}}, {"turn", "turn"}},
        // Ricoh/PS/Ricoh-Aficio_MP_6002_PS.ppd
        {"RIFoldType",
         {{"None", "<< /Fold 1\n/FoldDetails << /Type 10 /FoldType 9 /Stamp false >> >> setpagedevice"},
          {"Fan140mm",
           "<< /Fold 1\n  /FoldDetails << /Type 9 /FoldType 1 /Unit 2 /FoldWidth 140.0 /Stamp false >> >> "
           "setpagedevice"}},
         {"", "fold"}},
        // Lexmark/Lexmark_C780.ppd: the poster is the host's, the code sets
        // one side; the booklet is the printer's 2-up on two sides.
        {"LXPosterEnable",
         {{"False", ""}, {"True", "\t\n\t<<  /Nup false >> setpagedevice\n\t1 dict dup /Duplex false put setpagedevice"}},
         {"", "one-sided"}},
        {"LXBookletEnable",
         {{"False", ""},
          {"True",
           "\n\t<<  /Nup true /NupDetails  << /Order 3 /LandscapeOverride true /Type 96 /Rows 2 /Columns 1 "
           "/Orientation 1 >>  >> setpagedevice\n\tstatusdict /duplexer get exec\n\t{ 2 dict dup /Duplex true put dup "
           "/Tumble true put setpagedevice}\n\t{ 1 dict dup /Duplex false put setpagedevice}\n\tifelse"}},
         {"", "two-sided,short-edge,n-up"}},
        // Kyocera/en/Kyocera_CS_3050ci.ppd: a fold of a kind.
        {"KCFold", {{"None", "<< /Fold 0 >> setpagedevice"}, {"On", "<< /Fold 3 /FoldDetails << /FoldMode 1 >> >> setpagedevice"}},
         {"", "fold"}},
        // Ricoh's staple at the foot turns the page for the finisher (made
        // up after its code): the designer's.
        {"StapleLocation", {{"LowerLeft", turn180}}, {""}},
        // Kyocera/de/Kyocera_CS-C2525E_de.ppd: the paper is the job's A4,
        // whatever its policy where A4 is not loaded.
        {"PageSize", {{"A4", "<< /Policies << /PageSize 7 >> /PageSize [595 842] /ImagingBBox null >> setpagedevice"}}, {""}},
        // The sides, a one-sided choice binding no edge (made up).
        {"Binding",
         {{"Simplex", "<</Duplex false /Tumble false>> setpagedevice"},
          {"Short", "<</Duplex true /Tumble true>> setpagedevice"},
          {"PJL", "@PJL SET DUPLEX = ON\n@PJL SET BINDING = LONGEDGE"}},
         {"one-sided", "two-sided,short-edge", "two-sided,long-edge"}},
    };
    for (const Option& option : cases) ExpectJudged({option});
}

// A shift of the drawing on the paper shifts the sheet, by any figure but
// 0, whichever way it points (-25 as 25; -0 keeps, as 0 does): Sharp's
// margin shift (Sharp/Sharp-MX-2610N-ps.ppd; its ARMarginShift of
// Sharp/Sharp-MX-M860-ps-jp.ppd sends the same), Canon's gutter at the left
// or the top (Canon/cnadv4025x1g.ppd) and at the right or the foot, its
// figure negative (Canon/cnadv4225x1g.ppd's inches, Canon/cnprc600x1g.ppd's
// millimetres), its print position on the front and the back
// (Canon/cnadv4025x1g.ppd's inches; Canon/cnadvc332lx1g.ppd's millimetres),
// Konica Minolta's image shift (KONICA_MINOLTA/KO1050UX.ppd).
TEST(SheetChange, AShiftOfTheDrawingShiftsTheSheet) {
    const auto marginShift = [](const char* by) { return std::string("<</MarginShift ") + by + ">> setpagedevice"; };
    const auto gutter = [](const char* by) {
        return std::string("<</Bind 4 /BindDetails <</Type 8 /Gutter ") + by +
               " >> >> systemdict /setpagedevice get exec";
    };
    // The print position: the four figures of /ImageShift, the one set
    // brought to the top of the stack by the rolls before and after.
    const auto position = [](const char* rollBefore, const char* by, const char* rollAfter) {
        return std::string("\n currentpagedevice /PostRenderingEnhanceDetails get /ImageShift get aload pop\n") +
               rollBefore + " " + by + " exch pop\n" + rollAfter +
               " 4 array astore\n << /PostRenderingEnhanceDetails\n << /Type 44 /ImageShift  7 -1 roll >> >> "
               "systemdict /setpagedevice get exec";
    };
    const auto frontUd = [&](const char* by) { return position("4 2 roll\n", by, "4 2 roll\n"); };
    const auto frontLr = [&](const char* by) { return position("4 3 roll\n", by, "4 1 roll\n"); };
    const auto backUd = [&](const char* by) { return position("", by, ""); };
    const auto backLr = [&](const char* by) { return position("4 1 roll\n", by, "4 3 roll\n"); };
    const auto km = [](const char* on) { return Km((std::string("/KMImageShift ") + on).c_str()); };
    ExpectJudged({{"MarginShift",
                   {{"None", marginShift("0")},
                    {"Small", marginShift("240")},
                    {"Large", marginShift("708")},
                    {"Stapled", marginShift("240 /StapleLocation 3")},
                    // Made up: a margin the other way.
                    {"Right", marginShift("-240")}},
                   {"", "shift", "shift", "shift", "shift"}},
                  {"Gutter",
                   {{"None", gutter("0")},
                    {"1inch", gutter("3")},
                    {"20inch", gutter("50")},
                    {"50mm", "<</Bind 4 /BindDetails <</Type 8 /Gutter 50>> >> systemdict /setpagedevice get exec"},
                    {"i10inch", gutter("-25")},
                    {"m2mm", gutter("-2")},
                    // Made up: no gutter, signed.
                    {"MinusNone", gutter("-0")}},
                   {"", "shift", "shift", "shift", "shift", "shift", ""}},
                  {"ShiftFrontUD",
                   {{"None", frontUd("0.00")}, {"m20inch", frontUd("144.00")}, {"20inch", frontUd("-144.00")}},
                   {"", "shift", "shift"}},
                  // Made up: no shift, signed.
                  {"ShiftFrontLR",
                   {{"None", frontLr("0.00")}, {"m2mm", frontLr("-5.67")}, {"MinusNone", frontLr("-0.00")}},
                   {"", "shift", ""}},
                  {"ShiftBackUD", {{"None", backUd("0.00")}, {"2mm", backUd("-5.67")}}, {"", "shift"}},
                  // Made up: a shift of less than a point.
                  {"ShiftBackLR", {{"None", backLr("0.00")}, {"m1inch", backLr("-7.20")}, {"Tiny", backLr("-0.05")}},
                   {"", "shift", "shift"}},
                  {"ImageShift", {{"False", km("0")}, {"True", km("1")}}, {"", "shift"}}});
}

// A number longer than any bound is large, read without overflow: a fold of
// a kind, several pages a sheet, a shift either way (made up).
TEST(SheetChange, ANumberPastEveryBoundIsLarge) {
    ExpectJudged({{"Fold",
                   {{"Long", "<</Fold 9223372036854775809>> setpagedevice"},
                    {"Longer", "<</Fold 99999999999999999999999999999999>> setpagedevice"},
                    {"Zeros", "<</Fold 00000000000000000000000000000000>> setpagedevice"}},
                   {"fold", "fold", ""}},
                  {"PageLayout", {{"Many", "<</NumberUp 99999999999999999999999>> setpagedevice"}}, {"n-up"}},
                  {"Gutter", {{"FarRight", "<</Gutter -99999999999999999999999>> setpagedevice"}}, {"shift"}},
                  // A layout of Konica Minolta's past its bounds of 1 to 6.
                  {"Combination", {{"Huge", Km("/Layout 18446744073709551617")}}, {"n-up"}}});
}

// A choice without code under an option named for duplex sets the sides its
// name says (CUPS's own names); under any other option, nothing.
TEST(SheetChange, AChoiceWithoutCodeSetsTheSidesOnlyUnderADuplexOption) {
    ExpectJudged({{"Duplex",
                   {{"None", ""}, {"DuplexNoTumble", ""}, {"DuplexTumble", "%% FoomaticRIPOptionSetting: Duplex=DuplexTumble"}},
                   {"one-sided", "two-sided,long-edge", "two-sided,short-edge"}},
                  {"VendorNUp", {{"1", ""}, {"2", ""}}, {"", ""}},
                  {"Booklet", {{"True", ""}, {"False", ""}}, {"", ""}}});
}

// InfoPrint/PS/InfoPrint-Pro_1107EX_PS.ppd: OverlapFold folds, on and off,
// only inside `userdict /RPS_MFdict known{...}if`, a dictionary that only
// RIFoldType's folds put there: the fold is theirs, and OverlapFold's
// choices do nothing of their own. Where every choice of the option that
// puts the dictionary puts it (Ricoh's booklet creep and paper size before
// its Booklet), the guarded code runs whatever is chosen, and is the
// guarding choice's.
TEST(SheetChange, CodeGuardedByAnotherOptionsDictionaryIsThatOptionsDoing) {
    const std::string overlap =
        "userdict /RPS_MFdict known{ \n<< /Fold 1 \n/FoldDetails \n<< /Type 11 \n/FoldType userdict /RPS_MFdict get "
        "/RPS_MF_FOLDTYPE get \n/Stack ";
    const auto foldType = [](const char* type) {
        return std::string("userdict /RPS_MFdict 1 dict put\nuserdict /RPS_MFdict get begin /RPS_MF_FOLDTYPE ") + type +
               " def end";
    };
    ExpectJudged({{"RIFoldType", {{"None", ""}, {"Twofold", foldType("10")}, {"Gatefold", foldType("14")}}, {"", "fold", "fold"}},
                  {"OverlapFold",
                   {{"Off", overlap + "false >> \n>> setpagedevice \n} if"}, {"On", overlap + "true >> \n>> setpagedevice \n} if"}},
                   {"", ""}}});
    // Without the option that puts the dictionary, the guarded code is the
    // guarding choice's.
    ExpectJudged({{"OverlapFold", {{"Off", overlap + "false >> \n>> setpagedevice \n} if"}}, {"fold"}}});
    // Ricoh/PS/Ricoh-IM_2500_PS.ppd
    const std::string pageSize =
        "userdict /RPS_BKdict known not {userdict /RPS_BKdict 4 dict put}if\nuserdict /RPS_BKdict get begin\n";
    ExpectJudged({{"RIBookletPageSize",
                   {{"Default", pageSize + "/RPS_BK_PAGESIZE null def end"}, {"A4", pageSize + "/RPS_BK_PAGESIZE (A4) def end"}},
                   {"", ""}},
                  {"Booklet",
                   {{"None", "<<\n   /Booklet  0\n>>\n/RDeviceProcSet /ProcSet findresource /SetBooklet get exec"},
                    {"OpenToLeft",
                     "userdict /RPS_BKdict known{\n<<\n   /Booklet  1\n   /SetCreep userdict /RPS_BKdict get\n   "
                     "/RPS_BK_SETCREEP get\n>>\n/RDeviceProcSet /ProcSet findresource /SetBooklet get exec\n}if"}},
                   {"", "booklet"}}});
}

// The words of the reader's report, both ways, the layouts in one order.
TEST(SheetChange, TheReportsWordsBothWays) {
    using D = SheetChange::Duplex;
    const struct {
        SheetChange change;
        const char* words;
    } cases[] = {
        {{}, ""},
        {{.duplex = D::Off}, "one-sided"},
        {{.duplex = D::On, .edge = 2, .layout = {"booklet", "n-up"}}, "two-sided,short-edge,booklet,n-up"},
        {{.edge = 1}, "long-edge"},
        {{.layout = {"fold", "turn", "mirror", "scale", "negative", "shift"}}, "fold,turn,mirror,scale,negative,shift"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetChangeWords(c.change), c.words);
        EXPECT_EQ(ParseSheetChange(c.words), c.change) << c.words;
    }
}
