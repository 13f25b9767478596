#include "platform/driver_description.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <utility>

#include "platform/print_client_runner.h"
#include "platform/project_text_file.h"

namespace {

// A server named "host", "host:port" or "[v6]:port": its host and port
// (IPP_PORT, else 631, where none is named), "/version=..." left off.
std::pair<QString, QString> HostAndPort(QString server) {
    if (const int version = int(server.indexOf("/version=")); version > 0) server.truncate(version);
    QString port = qEnvironmentVariable("IPP_PORT", "631");
    const int colon = int(server.lastIndexOf(':'));
    if (colon > 0 && !server.endsWith(']') && (server.startsWith('[') || server.count(':') == 1)) {
        port = server.mid(colon + 1);
        server.truncate(colon);
    }
    return {server, port};
}

// Whether a connection reached this machine by its loopback address.
bool Loopback(int fd) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
    if (peer.ss_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in&>(peer).sin_addr.s_addr) >> 24) == 127;
    if (peer.ss_family != AF_INET6) return false;
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    return IN6_IS_ADDR_LOOPBACK(&address) || (IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == 127);
}

// A connection to the server: a local socket where the name is a path,
// else the host and port it names. Connects within `limitMs`; -1 where it
// cannot.
int ConnectToServer(const QString& server, int limitMs) {
    std::vector<std::pair<sockaddr_storage, socklen_t>> addresses;
    if (server.startsWith('/')) {
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(server);
        if (std::size_t(path.size()) >= sizeof local.sun_path) return -1;
        std::memcpy(local.sun_path, path.constData(), std::size_t(path.size()));
        sockaddr_storage any{};
        std::memcpy(&any, &local, sizeof local);
        addresses.emplace_back(any, socklen_t(sizeof local));
    } else {
        auto [host, port] = HostAndPort(server);
        host.remove('[').remove(']');
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.toUtf8().constData(), port.toUtf8().constData(), &hints, &found) != 0) return -1;
        for (addrinfo* a = found; a; a = a->ai_next) {
            sockaddr_storage any{};
            std::memcpy(&any, a->ai_addr, a->ai_addrlen);
            addresses.emplace_back(any, a->ai_addrlen);
        }
        freeaddrinfo(found);
    }
    for (const auto& address : addresses) {
        const int fd = ::socket(address.first.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.first), address.second) == 0) return fd;
        pollfd ready{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (errno == EINPROGRESS && ::poll(&ready, 1, limitMs) == 1 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

// A driver description is a few hundred kilobytes at most: a reply that
// goes on beyond this is no description and is not read further.
constexpr int kMaxDescriptionBytes = 8 * 1024 * 1024;

// The printable characters a job's option and choice may hold.
bool Printable(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

// CUPS_SERVER, else the ServerName of the user's and then the system's
// client.conf, else the local socket or this machine.
std::string PrintServerName() {
    if (const QString named = qEnvironmentVariable("CUPS_SERVER"); !named.isEmpty()) return named.toStdString();
    for (const QString& conf : {QDir::homePath() + "/.cups/client.conf", QString("/etc/cups/client.conf")}) {
        QFile f(conf);
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
            const QStringList words = line.simplified().split(' ');
            if (words.size() == 2 && words[0].compare("ServerName", Qt::CaseInsensitive) == 0)
                return words[1].toStdString();
        }
    }
    for (const char* socket : {"/run/cups/cups.sock", "/var/run/cups/cups.sock"})
        if (QFile::exists(socket)) return socket;
    return "localhost";
}

// The server checks the Host header against its own names: it is the name
// the server was reached by, and "localhost" on this machine's loopback
// address or its socket, as the CUPS clients send it.
std::string DriverDescriptionRequest(const std::string& server, const std::string& queue, bool loopback) {
    QString host = "localhost";
    if (!server.starts_with('/')) {
        const auto [name, port] = HostAndPort(QString::fromStdString(server));
        host = (loopback ? host : name) + ":" + port;
    }
    const QString printer = QString::fromStdString(queue).section('/', 0, 0);
    return ("GET /printers/" + QUrl::toPercentEncoding(printer) + ".ppd HTTP/1.0\r\nHost: " + host.toUtf8() +
            "\r\n\r\n")
        .toStdString();
}

std::optional<std::string> DescriptionInReply(const std::string& reply) {
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos || !reply.starts_with("HTTP/1.") || reply.compare(8, 4, " 200") != 0)
        return std::nullopt;
    std::optional<long long> length;
    bool chunked = false;
    for (const QString& field : QString::fromLatin1(reply.substr(0, headEnd)).split("\r\n")) {
        const QString name = field.section(':', 0, 0).trimmed().toLower();
        const QString value = field.section(':', 1).trimmed();
        bool number = false;
        if (name == "content-length") length = value.toLongLong(&number);
        if (name == "content-length" && (!number || *length < 0)) return std::nullopt;
        if (name == "transfer-encoding") chunked = value.toLower() == "chunked";
    }
    std::string body = reply.substr(headEnd + 4);
    if (!chunked) {
        // Without a length a reply cut short looks whole: it is none.
        if (!length || std::size_t(*length) > body.size()) return std::nullopt;
        body.resize(std::size_t(*length));
        return body;
    }
    // Chunks, each its size in hex on a line of its own, then its bytes;
    // the last one is empty.
    std::string whole;
    for (std::size_t at = 0;;) {
        const std::size_t lineEnd = body.find("\r\n", at);
        if (lineEnd == std::string::npos) return std::nullopt;
        bool number = false;
        const qulonglong size =
            QString::fromLatin1(body.substr(at, lineEnd - at)).section(';', 0, 0).trimmed().toULongLong(&number, 16);
        if (!number) return std::nullopt;
        if (size == 0) return whole;
        at = lineEnd + 2;
        if (size > body.size() - at || body.compare(at + size, 2, "\r\n") != 0) return std::nullopt;
        whole.append(body, at, size);
        at += size + 2;
    }
}

namespace {
FetchedDescription FetchDescriptionWithin(const std::string& queue, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return std::max(0, limitMs - int(clock.elapsed())); };
    const std::string server = PrintServerName();
    const int fd = ConnectToServer(QString::fromStdString(server), limitMs);
    if (fd < 0) return {};
    const QByteArray request =
        QByteArray::fromStdString(DriverDescriptionRequest(server, queue, !server.starts_with('/') && Loopback(fd)));
    QByteArray reply;
    ::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL);
    // HTTP/1.0: the server closes the connection after the description (a
    // server that answers before it is asked has its answer read all the
    // same).
    bool ended = false;
    for (char chunk[16384]; !ended && reply.size() <= kMaxDescriptionBytes;) {
        pollfd ready{fd, POLLIN, 0};
        if (left() == 0 || ::poll(&ready, 1, left()) != 1) break;
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) reply.append(chunk, got);
        ended = got <= 0;
    }
    ::close(fd);
    if (reply.size() > kMaxDescriptionBytes) return {std::nullopt, kDescriptionTooLarge};
    // Whole by its length, also from a server that kept the connection.
    const std::string got = reply.toStdString();
    if (std::optional<std::string> description = DescriptionInReply(got)) return {std::move(description)};
    if (!ended) return {std::nullopt, kServerNotInTime};
    // A description that began and stopped short of its end was cut.
    if (got.starts_with("HTTP/1.") && got.size() >= 12 && got.compare(8, 4, " 200") == 0)
        return {std::nullopt, kDescriptionCutShort};
    return {};
}
}  // namespace

FetchedDescription FetchDriverDescription(const std::string& queue) {
    if (!OnWindowThread()) return FetchDescriptionWithin(queue, kQueryLimitMs);
    // On the window's thread (a print run) the description is asked beside
    // it, within a question's limit like the listing it checks, so that a
    // busy server does not make the run read less of the driver than the
    // set-up did (and name sides the set-up did not show).
    auto ask = std::make_shared<std::packaged_task<FetchedDescription()>>(
        [queue] { return FetchDescriptionWithin(queue, kQueryLimitMs); });
    std::future<FetchedDescription> answer = ask->get_future();
    std::thread([ask] { (*ask)(); }).detach();
    const auto answered = [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    WaitForAnswerWithin(answered, kQueryLimitMs + kAtOnceMs);
    return answered() ? answer.get() : FetchedDescription{std::nullopt, kServerNotInTime};
}

namespace {
// Every option of the PDF filter (cups-filters' pdftopdf) that lays out a
// sheet's pages, with the value that leaves them as drawn; only the
// orientation differs between a portrait and a landscape sheet.
struct SheetLayoutOption {
    const char* name;
    const char* value;
    const char* landscapeValue = nullptr;  // where a landscape sheet's is another
};
constexpr SheetLayoutOption kSheetLayout[] = {
    // A4, also as the driver's own page size.
    {"media", "A4"},
    {"PageSize", "A4"},
    // One sheet a page at full size: no fit to the printable area or fill
    // of the paper (the filter reads print-scaling first; the older fit
    // options and the fidelity it fits pages for are named as well), the
    // page in the middle of the paper it covers.
    {"number-up", "1"},
    {"number-up-layout", "lrtb"},
    {"print-scaling", "none"},
    {"fitplot", "false"},
    {"fit-to-page", "false"},
    {"fill", "false"},
    {"crop-to-fit", "false"},
    {"ipp-attribute-fidelity", "false"},
    {"position", "center"},
    // In the sheet's orientation: "landscape" would turn a page on top of
    // it; the filter's own turn puts a landscape page on the portrait paper
    // (under either of its names).
    {"orientation-requested", "3", "4"},
    {"landscape", "false"},
    {"pdfAutoRotate", "true"},
    {"pdftopdfAutoRotate", "true"},
    // Unmirrored, also by the driver's mirror, which the filter takes first.
    {"mirror", "false"},
    {"MirrorPrint", "False"},
    // Every page, in order, one after the other rather than as a booklet.
    {"page-set", "all"},
    {"page-ranges", "1-2147483647"},
    {"booklet", "off"},
};
}  // namespace

std::vector<std::pair<std::string, std::string>> SheetLayoutOptions(bool landscape) {
    std::vector<std::pair<std::string, std::string>> options;
    for (const SheetLayoutOption& option : kSheetLayout)
        options.emplace_back(option.name, landscape && option.landscapeValue ? option.landscapeValue : option.value);
    return options;
}

std::vector<std::pair<std::string, std::string>> CollationOptions(bool collate) {
    if (collate)
        return {{"collate", "true"},
                {"Collate", "True"},
                {"multiple-document-handling", "separate-documents-collated-copies"},
                {"sheet-collate", "collated"}};
    return {{"collate", "false"},
            {"Collate", "False"},
            {"multiple-document-handling", "separate-documents-uncollated-copies"},
            {"sheet-collate", "uncollated"}};
}

bool SendableOption(const std::string& keyword) {
    static const std::set<std::string> setUpsOwn = [] {
        std::set<std::string> own = {"PageRegion", "Duplex", "sides", "copies", "job-name"};
        for (const SheetLayoutOption& option : kSheetLayout) own.insert(option.name);
        for (const auto& [name, value] : CollationOptions(true)) own.insert(name);
        return own;
    }();
    return Printable(keyword) && keyword.find('=') == std::string::npos && !setUpsOwn.count(keyword);
}

bool SendableChoice(const std::string& choice) {
    return Printable(choice) && choice.front() != '{' && choice.rfind("Custom.", 0) != 0;
}

std::vector<DriverOption> ParseDriverOptions(const std::string& listing, const std::vector<DriverOption>& texts) {
    std::vector<DriverOption> options;
    for (const QString& line : QString::fromStdString(listing).split('\n', Qt::SkipEmptyParts)) {
        const int slash = int(line.indexOf('/'));
        const int colon = int(line.indexOf(':', slash + 1));
        if (slash <= 0 || colon < 0) continue;
        DriverOption option;
        option.keyword = line.left(slash).toStdString();
        option.caption = line.mid(slash + 1, colon - slash - 1).toStdString();
        if (!SendableOption(option.keyword)) continue;
        const auto described = std::find_if(texts.begin(), texts.end(),
                                            [&](const DriverOption& t) { return t.keyword == option.keyword; });
        if (described != texts.end() && described->installable) continue;
        if (described != texts.end() && !described->caption.empty()) option.caption = described->caption;
        for (QString word : line.mid(colon + 1).split(' ', Qt::SkipEmptyParts)) {
            const bool marked = word.startsWith('*');
            if (marked) word.remove(0, 1);
            const std::string keyword = word.toStdString();
            if (marked) option.current = keyword;
            else if (!SendableChoice(keyword)) continue;
            std::string text = keyword;
            if (described != texts.end())
                for (const DriverOption::Choice& c : described->choices)
                    if (c.keyword == keyword && !c.text.empty()) text = c.text;
            option.choices.push_back({keyword, text});
        }
        // A default that is none of the choices: the job names none and gets
        // the driver's own.
        if (option.current.empty() && !option.choices.empty())
            option.choices.insert(option.choices.begin(), {"", kDriversOwnChoice});
        if (!option.choices.empty()) options.push_back(std::move(option));
    }
    return options;
}

namespace {
// A translation string of a driver description: "<E3818A>" is hex.
std::string UnHex(const QByteArray& text) {
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        const int end = text[i] == '<' ? int(text.indexOf('>', i)) : -1;
        if (end < 0) {
            out += text[i];
            continue;
        }
        out += QByteArray::fromHex(text.mid(i + 1, end - i - 1));
        i = end;
    }
    return out.toStdString();
}

// The description's lines in UTF-8: a Japanese description is in Shift JIS,
// others in Latin-1 or UTF-8, which may be mixed line by line (a Latin-1
// name among translations). A line that is none of them (a stray byte in
// Shift JIS) is read as Latin-1 alone.
QList<QByteArray> LinesInUtf8(const QByteArray& description) {
    const bool shiftJis = description.contains("*LanguageEncoding: JIS83-RKSJ");
    if (shiftJis) try {
            return QByteArray::fromStdString(cp932::Decode(description.toStdString())).split('\n');
        } catch (const std::exception&) {
        }
    QList<QByteArray> lines = description.split('\n');
    for (QByteArray& line : lines) {
        if (shiftJis) try {
                line = QByteArray::fromStdString(cp932::Decode(line.toStdString()));
                continue;
            } catch (const std::exception&) {
            }
        if (QString::fromUtf8(line).contains(QChar::ReplacementCharacter)) line = QString::fromLatin1(line).toUtf8();
    }
    return lines;
}

// The name a group or an option line gives before its "/" text.
QByteArray NameOf(const QByteArray& nameAndText) {
    const int slash = int(nameAndText.indexOf('/'));
    return (slash < 0 ? nameAndText : nameAndText.left(slash)).trimmed();
}

// Where an option stands in `lpoptions -l`: its group's first appearance,
// its subgroup's (0: the group's own options), and its own.
struct ListingPlace {
    int group = 0, subgroup = 0, own = 0;
    auto operator<=>(const ListingPlace&) const = default;
};

// The places of the groups and subgroups of a description as they appear
// (a group opened, or first given an option).
class ListingPlaces {
public:
    int GroupAt(const std::string& group) {
        const auto at = std::find(groups_.begin(), groups_.end(), group);
        if (at != groups_.end()) return int(at - groups_.begin());
        groups_.push_back(group);
        return int(groups_.size()) - 1;
    }
    int SubgroupAt(const std::string& group, const std::string& subgroup) {
        if (subgroup.empty()) return 0;
        std::vector<std::string>& subgroups = subgroups_[group];
        const auto at = std::find(subgroups.begin(), subgroups.end(), subgroup);
        if (at != subgroups.end()) return 1 + int(at - subgroups.begin());
        subgroups.push_back(subgroup);
        return int(subgroups.size());
    }
    ListingPlace Next(const std::string& group, const std::string& subgroup) {
        return {GroupAt(group), SubgroupAt(group, subgroup), own_++};
    }

private:
    std::vector<std::string> groups_;
    std::map<std::string, std::vector<std::string>> subgroups_;
    int own_ = 0;
};
}  // namespace

std::vector<DriverOption> DriverDescriptionTexts(const std::string& description) {
    // "*OpenUI *Keyword/Caption: PickOne" (or "*JCLOpenUI", a JCL option)
    // declares an option, "*Keyword Choice/Text: ..." gives a choice its
    // text, "*ja.Keyword" the Japanese one, and "*ja.Translation
    // Keyword/Text:" the option's caption. Other keywords with choices (the
    // paper's dimensions and printable area) are no options.
    std::map<std::string, DriverOption> byKeyword;
    std::map<std::string, ListingPlace> declared;
    ListingPlaces places;
    std::set<std::pair<std::string, std::string>> japanese;
    std::string group, subgroup;
    bool installable = false;  // within the group that describes the printer's fitted parts
    for (const QByteArray& raw : LinesInUtf8(QByteArray::fromStdString(description))) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("*OpenGroup:")) {
            group = NameOf(line.mid(11)).toStdString();
            installable = group.starts_with("InstallableOptions");
            places.GroupAt(group);
            continue;
        }
        if (line.startsWith("*CloseGroup:")) {
            group.clear();
            installable = false;
            continue;
        }
        if (line.startsWith("*OpenSubGroup:")) {
            subgroup = NameOf(line.mid(14)).toStdString();
            places.SubgroupAt(group.empty() ? "General" : group, subgroup);
        }
        if (line.startsWith("*CloseSubGroup:")) subgroup.clear();
        const bool jcl = line.startsWith("*JCLOpenUI *");
        if (line.startsWith("*OpenUI *") || jcl) {
            const int at = jcl ? 12 : 9;
            const int colon = int(line.indexOf(':', at));
            const QByteArray name = line.mid(at, colon < 0 ? -1 : colon - at);
            const int slash = int(name.indexOf('/'));
            const std::string keyword = NameOf(name).toStdString();
            DriverOption& option = byKeyword[keyword];
            if (option.caption.empty() && slash > 0) option.caption = UnHex(name.mid(slash + 1));
            option.installable = installable;
            // The client puts JCL options into a group of their own, and
            // what follows one into no group.
            declared.emplace(keyword, places.Next(jcl ? "JCL" : group.empty() ? "General" : group, jcl ? "" : subgroup));
            if (jcl) group.clear();
            continue;
        }
        if (line.startsWith("*Default")) {
            // "*DefaultKeyword: Choice", the choice a job gets where it names none
            const int colon = int(line.indexOf(':'));
            if (colon > 8) byKeyword[line.mid(8, colon - 8).toStdString()].current = line.mid(colon + 1).trimmed().toStdString();
            continue;
        }
        if (!line.startsWith('*') || line.startsWith("*%")) continue;
        const int blank = int(line.indexOf(' '));
        const int slash = int(line.indexOf('/', blank));
        const int colon = int(line.indexOf(':', slash));
        if (blank < 0 || slash < 0 || colon < 0 || line.indexOf(':') < blank) continue;
        std::string keyword = line.mid(1, blank - 1).toStdString();
        const std::string choice = line.mid(blank + 1, slash - blank - 1).trimmed().toStdString();
        const std::string text = UnHex(line.mid(slash + 1, colon - slash - 1));
        const bool inJapanese = keyword.rfind("ja.", 0) == 0;
        if (inJapanese) keyword.erase(0, 3);
        if (keyword == "Translation") {
            if (inJapanese || byKeyword[choice].caption.empty()) byKeyword[choice].caption = text;
            continue;
        }
        if (keyword.find('.') != std::string::npos || keyword.rfind("Default", 0) == 0) continue;
        DriverOption& option = byKeyword[keyword];
        auto known = std::find_if(option.choices.begin(), option.choices.end(),
                                  [&](const DriverOption::Choice& c) { return c.keyword == choice; });
        if (known == option.choices.end()) option.choices.push_back({choice, text});
        else if (inJapanese || !japanese.count({keyword, choice})) known->text = text;
        if (inJapanese) japanese.insert({keyword, choice});
    }
    std::vector<std::pair<ListingPlace, DriverOption>> placed;
    for (auto& [keyword, place] : declared) {
        DriverOption& option = byKeyword[keyword];
        option.keyword = keyword;
        placed.emplace_back(place, std::move(option));
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DriverOption> options;
    for (auto& [place, option] : placed) options.push_back(std::move(option));
    return options;
}

namespace {
// An option the client lists: one with choices, the page region aside.
bool ListedByTheClient(const DriverOption& option) {
    return !option.choices.empty() && option.keyword != "PageRegion";
}

// Whether CUPS takes the choice for "off" where a constraint names its
// option without a choice.
bool Off(const std::string& choice) {
    static const QStringList off = {"None", "Off", "False"};
    return off.contains(QString::fromStdString(choice), Qt::CaseInsensitive);
}

// One "*Option Choice" of a constraint (no choice: any but "off").
struct ConstraintTerm {
    std::string keyword, choice;
    bool HoldsFor(const std::string& chosen) const { return choice.empty() ? !Off(chosen) : choice == chosen; }
};

// The constraints of a description, each the terms that may not hold
// together: two of *UIConstraints and *NonUIConstraints, any number of
// *cupsUIConstraints.
std::vector<std::vector<ConstraintTerm>> Constraints(const std::string& description) {
    std::vector<std::vector<ConstraintTerm>> constraints;
    for (const QByteArray& raw : LinesInUtf8(QByteArray::fromStdString(description))) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith("*UIConstraints:") && !line.startsWith("*NonUIConstraints:") &&
            !line.startsWith("*cupsUIConstraints"))
            continue;
        std::vector<ConstraintTerm> terms;
        for (const QByteArray& word : line.mid(line.indexOf(':') + 1).replace('"', ' ').simplified().split(' ')) {
            if (word.startsWith('*')) terms.push_back({word.mid(1).toStdString(), {}});
            else if (!terms.empty() && !word.isEmpty()) terms.back().choice = word.toStdString();
        }
        constraints.push_back(std::move(terms));
    }
    return constraints;
}
}  // namespace

std::map<std::string, std::string> ListedChoices(const std::string& listing) {
    std::map<std::string, std::string> listed;
    for (const QString& line : QString::fromStdString(listing).split('\n', Qt::SkipEmptyParts)) {
        const int slash = int(line.indexOf('/'));
        const int colon = int(line.indexOf(':', slash + 1));
        if (slash <= 0 || colon < 0) continue;
        std::string& marked = listed[line.left(slash).toStdString()];
        for (const QString& word : line.mid(colon + 1).split(' ', Qt::SkipEmptyParts))
            if (word.startsWith('*')) marked = word.mid(1).toStdString();
    }
    return listed;
}

bool ListsEveryOption(const std::string& listing, const std::vector<DriverOption>& described) {
    // The client ends each line: a listing cut short lacks the last options
    // or the end of one.
    if (!listing.empty() && !listing.ends_with('\n')) return false;
    const std::map<std::string, std::string> listed = ListedChoices(listing);
    return std::all_of(described.begin(), described.end(), [&](const DriverOption& option) {
        return !ListedByTheClient(option) || listed.count(option.keyword);
    });
}

bool TwoSidedAllowed(const std::string& description, const std::map<std::string, std::string>& listed) {
    // The installable parts as set: as listed, else the description's
    // default.
    std::map<std::string, std::string> fitted;
    for (const DriverOption& option : DriverDescriptionTexts(description)) {
        if (!option.installable) continue;
        const auto set = listed.find(option.keyword);
        fitted[option.keyword] = set != listed.end() && !set->second.empty() ? set->second : option.current;
    }
    for (const std::vector<ConstraintTerm>& terms : Constraints(description)) {
        bool twoSided = false, partsAsSet = true;
        int parts = 0;
        for (const ConstraintTerm& term : terms) {
            if (term.keyword == "Duplex") {
                twoSided = twoSided || term.HoldsFor("DuplexNoTumble") || term.HoldsFor("DuplexTumble");
                continue;
            }
            const auto part = fitted.find(term.keyword);
            partsAsSet = partsAsSet && part != fitted.end() && term.HoldsFor(part->second);
            ++parts;
        }
        if (twoSided && parts > 0 && partsAsSet) return false;
    }
    return true;
}

std::string DriverListing(const std::vector<DriverOption>& described,
                          const std::map<std::string, std::string>& destination) {
    // The client's captions where the description gives none.
    static const std::map<std::string, std::string> ownCaptions = {
        {"PageSize", "Media Size"}, {"MediaType", "Media Type"}, {"InputSlot", "Media Source"},
        {"ColorModel", "Output Mode"}, {"Resolution", "Resolution"}};
    std::string listing;
    for (const DriverOption& option : described) {
        if (!ListedByTheClient(option)) continue;
        std::string caption = option.caption;
        if (caption.empty()) {
            const auto own = ownCaptions.find(option.keyword);
            caption = own != ownCaptions.end() ? own->second : option.keyword;
        }
        std::string marked = option.current;
        if (const auto chosen = destination.find(option.keyword);
            chosen != destination.end() &&
            std::any_of(option.choices.begin(), option.choices.end(),
                        [&](const DriverOption::Choice& c) { return c.keyword == chosen->second; }))
            marked = chosen->second;
        listing += option.keyword + "/" + caption + ":";
        for (const DriverOption::Choice& choice : option.choices)
            listing += " " + std::string(choice.keyword == marked ? "*" : "") + choice.keyword;
        listing += "\n";
    }
    return listing;
}
