#pragma once
// A queue's driver as the print server describes it: the description (PPD)
// fetched from the server over HTTP, its options with their texts, and the
// listing `lpoptions -l` gives of them, read or made as the client makes it.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One option of a queue's driver: its keyword and caption, its choices (the
// keyword a job names and the text the driver gives it), and the choice a job
// gets where none is named (empty: the driver's own, which is none of the
// choices; the first choice, without a keyword, stands for it). An
// installable option describes the printer, not a job.
struct DriverOption {
    struct Choice {
        std::string keyword, text;
    };
    std::string keyword, caption;
    std::vector<Choice> choices;
    std::string current;
    bool installable = false;
};

// The text of the choice that stands for the driver's own.
inline constexpr const char* kDriversOwnChoice = "ドライバーの既定";

// The options every sheet's job names, with the values it gives them, so
// that no default of the user's or the queue's lays its pages out
// otherwise: A4, one sheet a page at full size, in the sheet's orientation
// (a landscape sheet turned onto the paper), unmirrored, every page, no
// booklet. Defaults that only handle the job (banner pages, output order,
// holds, priority, page borders and labels) are not among them.
std::vector<std::pair<std::string, std::string>> SheetLayoutOptions(bool landscape);
// The collation of the copies, named in every attribute that carries it (the
// job's, the PDF filter's and a driver's own), so that no default of the
// user's or the queue's collates them otherwise.
std::vector<std::pair<std::string, std::string>> CollationOptions(bool collate);

// What `lp` passes on to the server unchanged: an option keyword without a
// blank or "=", and a choice of printable characters that does not open a
// collection ("{"). The sheet's layout, the paper and the sides are the
// set-up's own, and an option of the job's own attributes would override
// what the set-up chose.
bool SendableOption(const std::string& keyword);
bool SendableChoice(const std::string& choice);

// The driver options as `lpoptions -l` lists them ("Keyword/Caption: a *b c"),
// the chosen choice marked; keeps the sendable ones with their sendable
// choices (and the current one). `texts` gives choice texts by option
// keyword and choice keyword, from the driver's description.
std::vector<DriverOption> ParseDriverOptions(const std::string& listing,
                                             const std::vector<DriverOption>& texts = {});
// The options of a driver description (PPD) with their texts, defaults and
// choices, in the order `lpoptions -l` lists them: group by group as they
// first appear (options outside a group in "General", JCL options in "JCL"),
// each group's own options before those of its subgroups.
std::vector<DriverOption> DriverDescriptionTexts(const std::string& description);
// The listing `lpoptions -l` gives of those options for a destination whose
// options (`lpoptions -p`: the user's, an instance's and the queue's) are
// `destination`: each marks the destination's choice where it names one of
// the option's choices, else the driver's default; the page region is left
// out, as the client leaves it out.
std::string DriverListing(const std::vector<DriverOption>& described,
                          const std::map<std::string, std::string>& destination);

// Where the CUPS clients find the server: a host (with ":port") or the
// path of a local socket.
std::string PrintServerName();
// The request that fetches the queue's driver description from the server
// so named: an instance ("queue/instance") has its queue's. The Host is the
// one the CUPS clients send: "localhost" for a socket and for a name reached
// on this machine's loopback address, which the server knows by no other.
std::string DriverDescriptionRequest(const std::string& server, const std::string& queue, bool loopback = false);
// The body of an HTTP reply to that request, where it is whole: status 200,
// and as long as its Content-Length says, or ended by its last chunk; none
// where it was cut short or is no description.
std::optional<std::string> DescriptionInReply(const std::string& reply);
// Why a driver could not be read, said in brackets after the sentence that
// says so: its description came cut short (or the client's listing of it),
// larger than a description can be, or not whole within its time; or the
// server handed none out where the client could not read it either.
inline constexpr const char* kDescriptionCutShort = "ドライバーの説明が途中で切れています";
inline constexpr const char* kDescriptionTooLarge = "ドライバーの説明が 8 MB を超えています";
inline constexpr const char* kServerNotInTime = "印刷サーバーが時間内に応答しません";
inline constexpr const char* kDescriptionNotHandedOut = "印刷サーバーからドライバーの説明を受け取れませんでした";

// The driver description of the queue as the server the clients find hands
// it out, within a question's limit (on the window's thread the window paints
// meanwhile, as for a client's answer); where it came only in part, why (one
// of the above).
// Neither where the server hands none out (no connection, a refusal, none
// for the queue).
struct FetchedDescription {
    std::optional<std::string> text;
    const char* whyNot = nullptr;
};
FetchedDescription FetchDriverDescription(const std::string& queue);

// Whether an `lpoptions -l` listing names every option of the description
// that the client lists: one cut short does not.
bool ListsEveryOption(const std::string& listing, const std::vector<DriverOption>& described);
// Whether the description lets its Duplex print two-sided with its
// installable parts as set (the choices `listed` marks by keyword, else its
// defaults): no constraint (*UIConstraints, *NonUIConstraints,
// *cupsUIConstraints) ties a two-sided choice to those parts as they are.
bool TwoSidedAllowed(const std::string& description, const std::map<std::string, std::string>& listed);
// The options of an `lpoptions -l` listing with the choice it marks (empty:
// none).
std::map<std::string, std::string> ListedChoices(const std::string& listing);
