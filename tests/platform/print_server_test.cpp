#include "platform/print_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stand_in_cups_clients.h"

namespace {

using Sides = PrintJobOptions::Sides;

struct JobCase {
    PrintJobOptions options;
    std::vector<std::string> expected;  // what lp gets between the job's name and the file
};

}  // namespace

// What the printer set-up chose travels with every job: the queue makes the
// copies, collated or not, on the sides chosen, with the driver's options
// chosen; the queue's own default sides stay when none was chosen. Every job
// asks for A4, the paper the sheets are drawn on at full size.
TEST(CupsPrintServer, SendsTheCopiesCollationAndSidesWithTheJob) {
    StandInCupsClients clients({"zm_office"});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("job.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();

    const JobCase cases[] = {
        {{1, true, Sides::OneSided, {}},
         {"-n", "1", "-o", "collate=true", "-o", "media=A4", "-o", "sides=one-sided"}},
        {{3, false, Sides::TwoSidedLongEdge, {}},
         {"-n", "3", "-o", "collate=false", "-o", "media=A4", "-o", "sides=two-sided-long-edge"}},
        {{2, true, Sides::TwoSidedShortEdge, {}},
         {"-n", "2", "-o", "collate=true", "-o", "media=A4", "-o", "sides=two-sided-short-edge"}},
        {{5, true, Sides::QueueDefault, {}}, {"-n", "5", "-o", "collate=true", "-o", "media=A4"}},
        {{1, true, Sides::QueueDefault, {{"Resolution", "600dpi"}, {"ColorModel", "Gray"}}},
         {"-n", "1", "-o", "collate=true", "-o", "media=A4", "-o", "Resolution=600dpi", "-o", "ColorModel=Gray"}},
        // lp reads a value again: one that holds quotes or a backslash goes
        // quoted, so it arrives as chosen; one lp would take apart stays home.
        {{1, true, Sides::QueueDefault, {{"Finish", "'q"}, {"Fin'ish", "a\\b\"c"}, {"copies=7", "yes"}, {"Tray", "{x}"}}},
         {"-n", "1", "-o", "collate=true", "-o", "media=A4", "-o", "Finish=\"'q\"", "-o", "Fin'ish=\"a\\\\b\\\"c\""}},
    };
    CupsPrintServer cups;
    for (const JobCase& c : cases) {
        EXPECT_EQ(cups.Submit("zm_office", file.toStdString(), "基礎伏図（試験邸）", c.options), "");
        std::vector<std::string> expected = {"-d", "zm_office", "-t", "基礎伏図（試験邸）"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        expected.insert(expected.end(), {"--", file.toStdString()});
        EXPECT_EQ(clients.LpArguments(), expected) << c.options.copies;
    }
}

// A print command that is not installed is named, as nothing reached the
// server: without lpstat the question for the queues, without lp (while
// lpstat lists them) the job.
TEST(CupsPrintServer, APrintCommandThatIsMissingIsNamed) {
    const auto missing = [](const std::function<void()>& ask) -> std::string {
        try {
            ask();
        } catch (const EPrintCommandMissing& e) {
            return e.what();
        }
        return "(nothing said)";
    };
    CupsPrintServer cups;
    {
        StandInCupsClients clients({"zm_office"}, StandInCupsClients::Lp::Missing,
                                   StandInCupsClients::Lpstat::Missing);
        EXPECT_EQ(missing([&] { cups.Queues(); }), "印刷コマンド lpstat が見つかりません");
    }
    StandInCupsClients clients({"zm_office", "zm_draft"}, StandInCupsClients::Lp::Missing);
    EXPECT_EQ(cups.Queues()->names, (std::vector<std::string>{"zm_office", "zm_draft"}));
    EXPECT_EQ(missing([&] { cups.Submit("zm_office", "/tmp/none.pdf", "基礎伏図", {}); }),
              "印刷コマンド lp が見つかりません");
}

// The server's queues with its default one, and none where it has none.
TEST(CupsPrintServer, ListsTheQueuesAndTheDefaultOne) {
    CupsPrintServer cups;
    for (const QString& defaultQueue : {QString("zm_draft"), QString()}) {
        StandInCupsClients clients({"zm_office", "zm_draft"}, StandInCupsClients::Lp::Present,
                                   StandInCupsClients::Lpstat::Present, defaultQueue);
        const auto queues = cups.Queues();
        ASSERT_TRUE(queues);
        EXPECT_EQ(queues->names, (std::vector<std::string>{"zm_office", "zm_draft"}));
        EXPECT_EQ(queues->defaultQueue, defaultQueue.toStdString());
    }
}

namespace {
std::string Shown(const std::vector<DriverOption>& options) {
    std::string shown;
    for (const DriverOption& option : options) {
        shown += option.keyword + "/" + option.caption + " [" + option.current + "]";
        for (const DriverOption::Choice& choice : option.choices) shown += " " + choice.keyword + "=" + choice.text;
        shown += "\n";
    }
    return shown;
}
}  // namespace

// The driver's options as lpoptions lists them, with the texts of the
// driver's description (the Japanese ones where it has them): the paper and
// the sides are the set-up's own, an option lp would take apart is not
// offered, nor a choice it would change (a collection) or that needs
// values (a custom size); the current choice is always shown.
TEST(DriverOptions, OfferWhatAJobCanCarryUnderTheDriversTexts) {
    const std::string listing =
        "PageSize/Page Size: *Letter A4 Custom.WIDTHxHEIGHT\n"
        "Duplex/Double-Sided Printing: *None DuplexNoTumble\n"
        "ColorModel/Color: *color grayscale\n"
        "copies=7/Copies Trap: *no yes\n"
        "Finish/Finish Style: *q 'q a\\b {x}\n"
        "Tray/Tray: *{auto} upper\n";
    const std::string description =
        "*PPD-Adobe: \"4.3\"\n"
        "*LanguageEncoding: ISOLatin1\n"
        "*cupsLanguages: \"ja\"\n"
        "*OpenUI *ColorModel/Color: PickOne\n"
        "*DefaultColorModel: color\n"
        "*ColorModel color/Color: \"<1B>\"\n"
        "*ColorModel grayscale/Black and White: \"\"\n"
        "*ja.Translation ColorModel/<E382AB><E383A9><E383BC>: \"\"\n"
        "*Finish 'q/Quoted Q: \"\"\n"
        "*Finish a\\b/Back Slash: \"\"\n"
        "*ja.Finish 'q/<E5BC95><E794A8>: \"\"\n";
    EXPECT_EQ(Shown(ParseDriverOptions(listing, DriverDescriptionTexts(description))),
              "ColorModel/カラー [color] color=Color grayscale=Black and White\n"
              "Finish/Finish Style [q] q=q 'q=引用 a\\b=Back Slash\n"
              "Tray/Tray [{auto}] {auto}={auto} upper=upper\n");
    EXPECT_EQ(Shown(ParseDriverOptions(listing)).substr(0, 49), "ColorModel/Color [color] color=color grayscale=gr");
}
