// The cut-short-job question, which the program asks where lp was cut short
// on a job (zumorin-cut-short-job QUEUE JOB-UUID): on a test server that
// other clients use too, it finds the job of its uuid alone, among more of
// the user's jobs than the server lists in one answer, says what became of
// it, and cancels it by its id where it holds no document; every other job
// stays as it was, whatever its name. On a stand-in server that answers
// otherwise than IPP says (as a server or a relay might), and with its
// allocations failing, it cancels nothing it cannot tell is its own empty
// job, and ends of itself saying so.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cups_test_server.h"

namespace {

QString NewUuid() { return "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A run of the question: what it reported and said on standard error, and
// whether it ended of itself (not by a signal, nor stopped after two
// minutes).
struct QuestionRun {
    QByteArray report, errors;
    bool endedOfItself = false;
};

// The question asked of the server given (its arguments: the queue and a
// job's uuid), the environment as given besides.
QuestionRun Ask(const QString& server, const QStringList& args, const QProcessEnvironment& besides = {}) {
    QProcess question;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", server);
    environment.insert(besides);
    question.setProcessEnvironment(environment);
    question.start(ZM_CUT_SHORT_JOB, args);
    const bool ended = question.waitForFinished(120000);
    if (!ended) {
        question.kill();
        question.waitForFinished(10000);
    }
    return {question.readAllStandardOutput(), question.readAllStandardError(),
            ended && question.exitStatus() == QProcess::NormalExit};
}

// Its report on the job of `uuid` on the queue; a question that does not
// end of itself reports nothing.
QByteArray Asked(const QString& server, const char* queue, const QString& uuid) {
    const QuestionRun run = Ask(server, {queue, uuid});
    return run.endedOfItself ? run.report : QByteArray();
}

QByteArray JobRecord(int id, const char* fate) { return "job\t" + QByteArray::number(id) + "\t" + fate + "\n"; }

constexpr const char* kName = "基礎伏図（二部邸）";

// IPP's operations and value tags, as the stand-in server reads and
// answers them.
constexpr int kCancelJob = 0x0008, kGetJobs = 0x000A, kGetPrinterAttributes = 0x000B;
constexpr char kIntegerTag = 0x21, kEnumTag = 0x23, kTextTag = 0x41, kNameTag = 0x42, kKeywordTag = 0x44,
               kUriTag = 0x45, kCharsetTag = 0x47, kLanguageTag = 0x48;

QByteArray Int32(int value) {
    const auto v = quint32(value);
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, sizeof bytes);
}

int Int32At(const QByteArray& bytes, qsizetype at) {
    return int(quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16 |
               quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3])));
}

int Int16At(const QByteArray& bytes, qsizetype at) { return quint8(bytes[at]) << 8 | quint8(bytes[at + 1]); }

// One attribute as a server answers it: its value tag, name and values,
// each as the bytes that carry it.
struct Attribute {
    char tag;
    QByteArray name;
    std::vector<QByteArray> values;
};

Attribute Integers(char tag, const char* name, std::initializer_list<int> values) {
    Attribute attribute{tag, name, {}};
    for (const int value : values) attribute.values.push_back(Int32(value));
    return attribute;
}

Attribute Texts(char tag, const char* name, std::initializer_list<QByteArray> values) { return {tag, name, values}; }

// A job as the stand-in lists it: the id it pages by (first-job-id) and
// what it says of the job.
struct Job {
    int id;
    std::vector<Attribute> said;
};

constexpr const char* kOurs = "urn:uuid:6b1e0c52-4a31-4d7e-9a0f-2c5b8e91d3a7";
constexpr const char* kAnother = "urn:uuid:0f3c9d11-8e27-4b6a-b5d4-71a2c6e0f948";

// A job said as cupsd says it: its id, uuid, state and documents.
Job Listed(int id, const char* uuid, int state, int documents) {
    return {id,
            {Integers(kIntegerTag, "job-id", {id}), Texts(kUriTag, "job-uuid", {uuid}),
             Integers(kEnumTag, "job-state", {state}), Integers(kIntegerTag, "number-of-documents", {documents})}};
}

// A print server of the test's own on a local socket, answering as a server
// or a relay in front of one might, oddly: it lists its jobs as the user's
// on any queue, `perPage` an answer, from first-index (a place in its list)
// or first-job-id on as cupsd does, or from its start whatever was asked,
// or, asked past its end, with its last page again; it says the queue's
// state as given, and takes every Cancel-Job. It keeps the operations it was
// asked, the ids a Cancel-Job named, and how many connections it took. It
// answers kMostAnswers requests at most (until it forgets), then closes each
// connection at once, as a server gone, so that a question that never stops
// asking ends.
class StandInServer {
public:
    enum class Paging { AsAsked, FromTheStart, LastPageAgain };
    struct Answers {
        std::vector<Job> jobs;
        int perPage = 500;
        Paging paging = Paging::AsAsked;
        std::vector<Attribute> printer = {Integers(kEnumTag, "printer-state", {3})};
    };
    static constexpr int kMostAnswers = 20;

    explicit StandInServer(Answers answers) : answers_(std::move(answers)) {
        const QByteArray path = QFile::encodeName(Path());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0)
            return;
        accepting_ = std::thread([this] {
            for (pollfd ready{listener_, POLLIN, 0}; !stop_; ready.revents = 0) {
                if (::poll(&ready, 1, 100) != 1) continue;
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client < 0) continue;
                std::lock_guard lock(mutex_);
                ++connections_;
                serving_.emplace_back([this, client] { Serve(client); });
            }
        });
    }
    ~StandInServer() {
        stop_ = true;
        if (accepting_.joinable()) accepting_.join();
        for (std::thread& serving : serving_) serving.join();
        ::close(listener_);
    }
    QString Path() const { return dir_.filePath("server.sock"); }
    // What it was asked since it started or last forgot.
    int Asked(int operation) const {
        std::lock_guard lock(mutex_);
        return int(std::count(operations_.begin(), operations_.end(), operation));
    }
    std::vector<int> CancelsAsked() const {
        std::lock_guard lock(mutex_);
        return cancels_;
    }
    int Connections() const {
        std::lock_guard lock(mutex_);
        return connections_;
    }
    // Forgets what it was asked, and answers again.
    void Forget() {
        std::lock_guard lock(mutex_);
        operations_.clear();
        cancels_.clear();
        connections_ = 0;
        answered_ = 0;
    }

private:
    // A request's operation and the first value of each of its operation
    // attributes; none where it is not whole.
    struct Request {
        int operation = -1, id = 0;
        std::map<QByteArray, QByteArray> attributes;
    };
    static std::optional<Request> Read(const QByteArray& body) {
        if (body.size() < 9) return std::nullopt;
        Request request{Int16At(body, 2), Int32At(body, 4), {}};
        char group = 0;
        for (qsizetype at = 8; at < body.size();) {
            const char tag = body[at++];
            if (tag == 0x03) return request;
            if (tag < 0x10) {
                group = tag;
                continue;
            }
            if (at + 2 > body.size()) break;
            const int nameLength = Int16At(body, at);
            if (at + 2 + nameLength + 2 > body.size()) break;
            const QByteArray name = body.mid(at + 2, nameLength);
            at += 2 + nameLength;
            const int valueLength = Int16At(body, at);
            if (at + 2 + valueLength > body.size()) break;
            if (group == 0x01 && !name.isEmpty() && !request.attributes.count(name))
                request.attributes[name] = body.mid(at + 2, valueLength);
            at += 2 + valueLength;
        }
        return std::nullopt;
    }

    static void Put(QByteArray& body, const Attribute& attribute) {
        for (std::size_t i = 0; i < attribute.values.size(); ++i) {
            const QByteArray name = i == 0 ? attribute.name : QByteArray();
            body += attribute.tag + Int32(int(name.size())).right(2) + name +
                    Int32(int(attribute.values[i].size())).right(2) + attribute.values[i];
        }
    }

    // The jobs a Get-Jobs lists, as the stand-in pages.
    std::vector<const Job*> Page(const Request& request) const {
        const std::vector<Job>& jobs = answers_.jobs;
        std::size_t from = 0;
        if (answers_.paging != Paging::FromTheStart) {
            if (const auto index = request.attributes.find("first-index"); index != request.attributes.end())
                from = std::size_t(std::max(Int32At(index->second, 0), 1) - 1);
            else if (const auto id = request.attributes.find("first-job-id"); id != request.attributes.end())
                while (from < jobs.size() && jobs[from].id < Int32At(id->second, 0)) ++from;
        }
        if (from >= jobs.size() && answers_.paging == Paging::LastPageAgain)
            from = jobs.size() - std::min(jobs.size(), std::size_t(answers_.perPage));
        std::vector<const Job*> page;
        for (std::size_t i = from; i < jobs.size() && int(page.size()) < answers_.perPage; ++i)
            page.push_back(&jobs[i]);
        return page;
    }

    QByteArray Answer(const Request& request) {
        QByteArray body = QByteArray("\x02\x00", 2) + QByteArray(2, '\0') + Int32(request.id) + '\x01';
        Put(body, Texts(kCharsetTag, "attributes-charset", {"utf-8"}));
        Put(body, Texts(kLanguageTag, "attributes-natural-language", {"en"}));
        std::lock_guard lock(mutex_);
        operations_.push_back(request.operation);
        if (request.operation == kGetJobs) {
            for (const Job* job : Page(request)) {
                body += '\x02';
                for (const Attribute& attribute : job->said) Put(body, attribute);
            }
        } else if (request.operation == kGetPrinterAttributes) {
            body += '\x04';
            for (const Attribute& attribute : answers_.printer) Put(body, attribute);
        } else if (request.operation == kCancelJob && request.attributes.count("job-id")) {
            cancels_.push_back(Int32At(request.attributes.at("job-id"), 0));
        } else {
            body[3] = 0x00;
            body[2] = 0x04;  // client-error-bad-request
        }
        body += '\x03';
        return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    // Each request on the connection, its head and as many bytes as its
    // length says, answered in turn until the client closes it.
    void Serve(int client) {
        QByteArray got;
        char chunk[65536];
        for (;;) {
            const qsizetype headEnd = got.indexOf("\r\n\r\n");
            static const QRegularExpression lengthIs("\r\ncontent-length: *(\\d+)",
                                                     QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch length = lengthIs.match(got.left(headEnd));
            const qsizetype whole =
                headEnd < 0 || !length.hasMatch() ? -1 : headEnd + 4 + length.captured(1).toLongLong();
            if (whole >= 0 && got.size() >= whole) {
                const std::optional<Request> request = Read(got.mid(headEnd + 4, whole - headEnd - 4));
                got.remove(0, whole);
                if (!request || ++answered_ > kMostAnswers) break;
                const QByteArray answer = Answer(*request);
                if (::send(client, answer.constData(), std::size_t(answer.size()), MSG_NOSIGNAL) != answer.size())
                    break;
                continue;
            }
            pollfd ready{client, POLLIN, 0};
            if (stop_) break;
            if (::poll(&ready, 1, 100) != 1) continue;
            const ssize_t read = ::recv(client, chunk, sizeof chunk, 0);
            if (read <= 0) break;
            got.append(chunk, read);
        }
        ::close(client);
    }

    const Answers answers_;
    QTemporaryDir dir_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<int> answered_ = 0;
    mutable std::mutex mutex_;
    std::vector<int> operations_, cancels_;
    int connections_ = 0;
    std::thread accepting_;
    std::vector<std::thread> serving_;
};

}  // namespace

// The user's job of each state, found past the first 500 of the user's jobs
// (one answer's worth), with other jobs of the same name, empty or whole,
// beside it: the question says what became of it, and cancels it where it
// is empty; the other jobs stay. A whole job on a stopped queue waits there
// (held, it stays held).
TEST(CutShortJob, OnlyTheJobOfItsUuidIsAskedAboutAndCancelled) {
    TestCupsDaemon daemon("127.0.0.1", "MaxJobs 0\n");
    const std::string unable =
        StartedUnless(daemon, {"cupsd", "lpadmin", "cupsdisable", "cancel", "ipptool", "lpstat"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QString server = daemon.Server();
    // Jobs stay on the stopped queue as they were made; the other one prints.
    for (const char* queue : {"zm_stopped", "zm_open"})
        ASSERT_EQ(Client(server, "lpadmin", {"-p", queue, "-E", "-v", "file:///dev/null"}), 0) << queue;
    ASSERT_EQ(Client(server, "cupsdisable", {"zm_stopped"}), 0);
    const std::vector<int> others = MakeJobs(server, "zm_stopped", {.count = 501, .name = kName});
    const std::vector<int> whole = MakeJobs(server, "zm_stopped", {.count = 1, .name = kName, .document = true});
    ASSERT_EQ(others.size(), 501u);
    ASSERT_EQ(whole.size(), 1u);
    struct Case {
        const char* what;
        const char* queue;
        OtherClientsJobs job;
        const char* fate;
        const char* stateAfter;  // the job's state once asked about
    };
    const Case cases[] = {
        {"empty", "zm_stopped", {.name = kName}, "cancelled", "canceled"},
        {"empty, held", "zm_stopped", {.name = kName, .held = true}, "cancelled", "canceled"},
        {"whole", "zm_stopped", {.name = kName, .document = true}, "stopped", "pending"},
        {"whole, held", "zm_stopped", {.name = kName, .held = true, .document = true}, "held", "pending-held"},
    };
    for (const Case& c : cases) {
        OtherClientsJobs job = c.job;
        job.uuid = NewUuid();
        const std::vector<int> made = MakeJobs(server, c.queue, job);
        ASSERT_EQ(made.size(), 1u) << c.what;
        EXPECT_EQ(Asked(server, c.queue, job.uuid), JobRecord(made[0], c.fate) + "end\n") << c.what;
        EXPECT_EQ(JobState(server, c.queue, made[0]), c.stateAfter) << c.what;
    }
    // Cancelled by someone, and printed: neither is cancelled again.
    const QString cancelledUuid = NewUuid(), printedUuid = NewUuid();
    const std::vector<int> cancelled =
        MakeJobs(server, "zm_stopped", {.name = kName, .uuid = cancelledUuid, .document = true});
    ASSERT_EQ(cancelled.size(), 1u);
    ASSERT_EQ(Client(server, "cancel", {QString::number(cancelled[0])}), 0);
    EXPECT_EQ(Asked(server, "zm_stopped", cancelledUuid), JobRecord(cancelled[0], "dropped") + "end\n");
    const std::vector<int> printed =
        MakeJobs(server, "zm_open", {.name = kName, .uuid = printedUuid, .document = true});
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_TRUE(ServerShows(server, "lpstat", {"-W", "completed", "-o", "zm_open"}, [&](int code, const QString& said) {
        return code == 0 && said.contains("zm_open-" + QString::number(printed[0]) + " ");
    }));
    EXPECT_EQ(Asked(server, "zm_open", printedUuid), JobRecord(printed[0], "printed") + "end\n");
    // A uuid the server never had, and a server that is not there.
    EXPECT_EQ(Asked(server, "zm_stopped", NewUuid()), "unlisted\nend\n");
    EXPECT_EQ(Asked("127.0.0.1:1", "zm_stopped", NewUuid()), "unasked\nend\n");
    // Every other job of the same name is as it was (the server holds a job
    // made without its document until it comes).
    for (const int other : others) ASSERT_EQ(JobState(server, "zm_stopped", other), "pending-held") << other;
    EXPECT_EQ(JobState(server, "zm_stopped", whole[0]), "pending");
}

// A server that keeps no record of a job once done (PreserveJobHistory No)
// no longer lists a job that printed: the question says so, and the run
// says the job may print, never that it was refused.
TEST(CutShortJob, AServerWithoutJobHistoryListsNoJobOnceDone) {
    TestCupsDaemon daemon("127.0.0.1", "PreserveJobHistory No\n");
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "ipptool", "lpstat"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QString server = daemon.Server();
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_open", "-E", "-v", "file:///dev/null"}), 0);
    const QString uuid = NewUuid();
    const std::vector<int> printed = MakeJobs(server, "zm_open", {.name = kName, .uuid = uuid, .document = true});
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_TRUE(ServerShows(server, "lpstat", {"-W", "all", "-o", "zm_open"},
                            [&](int code, const QString& said) { return code == 0 && said.trimmed().isEmpty(); }));
    EXPECT_EQ(Asked(server, "zm_open", uuid), "unlisted\nend\n");
}

// An answer otherwise than IPP says it (a state none of IPP's, a value of
// another type, of two values or named twice, the uuid under two jobs, the
// job's id under another too) or a list that does not move on (first-job-id ignored, the last page again
// past the end) is as not said: the question cancels nothing, ends of
// itself well before the stand-in stops answering, and says it cannot tell
// (the job unsure, or, where it cannot name the job, unasked). A queue is
// stopped only where its state says so as IPP does.
TEST(CutShortJob, AnAnswerNotAsIppSaysItCancelsNothing) {
    using Paging = StandInServer::Paging;
    const Attribute id7 = Integers(kIntegerTag, "job-id", {7}), ours = Texts(kUriTag, "job-uuid", {kOurs}),
                    pending = Integers(kEnumTag, "job-state", {3}),
                    whole = Integers(kIntegerTag, "number-of-documents", {1}),
                    empty = Integers(kIntegerTag, "number-of-documents", {0});
    struct Case {
        const char* what;
        StandInServer::Answers answers;
        QByteArray report;
    };
    const Case cases[] = {
        {"a state none of IPP's",
         {{{7, {id7, ours, Integers(kEnumTag, "job-state", {99}), whole}}}},
         JobRecord(7, "unsure")},
        {"a state below IPP's, empty",
         {{{7, {id7, ours, Integers(kEnumTag, "job-state", {2}), empty}}}},
         JobRecord(7, "unsure")},
        {"the state as an integer",
         {{{7, {id7, ours, Integers(kIntegerTag, "job-state", {4}), empty}}}},
         JobRecord(7, "unsure")},
        {"the state named twice",
         {{{7, {id7, ours, pending, Integers(kEnumTag, "job-state", {9}), empty}}}},
         JobRecord(7, "unsure")},
        {"the documents as a keyword",
         {{{7, {id7, ours, pending, Texts(kKeywordTag, "number-of-documents", {"1"})}}}},
         JobRecord(7, "unsure")},
        {"the documents of two values, the first 0",
         {{{7, {id7, ours, pending, Integers(kIntegerTag, "number-of-documents", {0, 1})}}}},
         JobRecord(7, "unsure")},
        {"the documents named twice", {{{7, {id7, ours, pending, whole, empty}}}}, JobRecord(7, "unsure")},
        {"an id of two values", {{{7, {Integers(kIntegerTag, "job-id", {7, 8}), ours, pending, empty}}}}, "unasked\n"},
        {"an id as text", {{{7, {Texts(kTextTag, "job-id", {"7"}), ours, pending, empty}}}}, "unasked\n"},
        {"no id", {{{7, {ours, pending, whole}}}}, "unasked\n"},
        {"the uuid as a name",
         {{{7, {id7, Texts(kNameTag, "job-uuid", {kOurs}), pending, empty}}}},
         JobRecord(7, "unsure")},
        {"the uuid among two values",
         {{{7, {id7, Texts(kUriTag, "job-uuid", {kOurs, kAnother}), pending, empty}}}},
         JobRecord(7, "unsure")},
        {"the uuid under two jobs", {{Listed(7, kOurs, 3, 1), Listed(8, kOurs, 3, 0)}}, JobRecord(7, "unsure")},
        {"the uuid under two jobs on two pages",
         {{Listed(5, kAnother, 3, 1), Listed(7, kOurs, 3, 1), Listed(9, kAnother, 3, 1), Listed(12, kOurs, 3, 0)}, 2},
         JobRecord(7, "unsure")},
        // One id listed twice (the uuid under another job's id, that job
        // again under its own): which job the id names is not said.
        {"the job's id listed again", {{Listed(7, kOurs, 3, 0), Listed(7, kAnother, 3, 0)}}, JobRecord(7, "unsure")},
        {"the job's id listed before", {{Listed(7, kAnother, 3, 0), Listed(7, kOurs, 3, 0)}}, JobRecord(7, "unsure")},
        {"the job's id listed twice on the second page",
         {{Listed(5, kAnother, 3, 1), Listed(6, kAnother, 3, 1), Listed(7, kOurs, 3, 0), Listed(7, kAnother, 3, 0)}, 2},
         JobRecord(7, "unsure")},
        {"first-job-id ignored",
         {{Listed(5, kAnother, 3, 1), Listed(6, kAnother, 3, 0)}, 2, Paging::FromTheStart},
         "unasked\n"},
        {"first-job-id ignored, the job listed",
         {{Listed(5, kAnother, 3, 1), Listed(7, kOurs, 3, 1)}, 2, Paging::FromTheStart},
         JobRecord(7, "unsure")},
        {"the last page again past the end",
         {{Listed(5, kAnother, 3, 1), Listed(6, kAnother, 3, 0), Listed(8, kAnother, 4, 1)}, 2, Paging::LastPageAgain},
         "unasked\n"},
        {"the last page again past the end, the job listed",
         {{Listed(5, kAnother, 3, 1), Listed(7, kOurs, 3, 1), Listed(8, kAnother, 4, 1)}, 2, Paging::LastPageAgain},
         JobRecord(7, "unsure")},
        // The last id IPP has ends the list; a whole job is said as waiting
        // on a stopped queue only where the queue's state says it once, as
        // IPP's enum.
        {"the highest id", {{Listed(INT_MAX, kOurs, 3, 1)}}, JobRecord(INT_MAX, "printing")},
        {"a stopped queue",
         {{Listed(7, kOurs, 3, 1)}, 500, Paging::AsAsked, {Integers(kEnumTag, "printer-state", {5})}},
         JobRecord(7, "stopped")},
        {"a queue's state as an integer",
         {{Listed(7, kOurs, 3, 1)}, 500, Paging::AsAsked, {Integers(kIntegerTag, "printer-state", {5})}},
         JobRecord(7, "printing")},
        {"a queue's state of two values",
         {{Listed(7, kOurs, 3, 1)}, 500, Paging::AsAsked, {Integers(kEnumTag, "printer-state", {5, 3})}},
         JobRecord(7, "printing")},
    };
    for (const Case& c : cases) {
        StandInServer server(c.answers);
        const QuestionRun run = Ask(server.Path(), {"zm_stopped", kOurs});
        EXPECT_TRUE(run.endedOfItself) << c.what << ": " << run.errors.toStdString();
        EXPECT_EQ(run.report.toStdString(), (c.report + "end\n").toStdString()) << c.what;
        EXPECT_EQ(server.CancelsAsked(), std::vector<int>{}) << c.what;
        EXPECT_LT(server.Asked(kGetJobs), StandInServer::kMostAnswers) << c.what;
    }
}

// Each of C's allocations the question makes (libcups's and the C library's
// under it) made to fail in turn (nth_allocation_fails.cc, preloaded), up to
// the first run that meets no failure, against a server that lists the
// question's empty job beside another one: each run cancels its own job
// alone, and says what it did, as far as it can tell (a cancel whose answer
// it could not read is unsure), in a whole report. Short of memory, libcups
// cannot set itself up (its globals, the user's name, looked up through the
// C library, which aborts): such a run ends by a signal before it connects
// to the server, having asked and done nothing, which the print server
// takes as a job that may print. The allocations before the question runs
// (the TLS library's set-up and libcups's, the same in every run) are those
// of a run that ends at once, and are not failed.
TEST(CutShortJob, AQuestionFailingAtAnyOneAllocationSaysWhatItDid) {
    QProcessEnvironment preloaded;
    preloaded.insert("LD_PRELOAD", ZM_NTH_ALLOCATION_FAILS);
    preloaded.insert("ZM_FAILING_MALLOC", "0");
    const QuestionRun atOnce = Ask({}, {"--"}, preloaded);
    static const QRegularExpression counted("zm: (\\d+) mallocs\n");
    const QRegularExpressionMatch before = counted.match(QString::fromUtf8(atOnce.errors));
    ASSERT_TRUE(before.hasMatch()) << atOnce.errors.toStdString();
    if (before.captured(1).toInt() == 0) GTEST_SKIP() << "the question's allocator is the address sanitizer's";
    StandInServer server({{Listed(3, kAnother, 4, 0), Listed(7, kOurs, 4, 0)}});
    const QByteArray cancelled = JobRecord(7, "cancelled");
    for (int failing = before.captured(1).toInt() + 1;; ++failing) {
        server.Forget();
        preloaded.insert("ZM_FAILING_MALLOC", QString::number(failing));
        const QuestionRun run = Ask(server.Path(), {"zm_stopped", kOurs}, preloaded);
        const bool failureMet = run.errors.contains("zm: malloc " + QByteArray::number(failing) + " failed");
        const std::vector<int> cancels = server.CancelsAsked();
        EXPECT_TRUE(cancels.empty() || cancels == std::vector<int>{7}) << failing;
        EXPECT_TRUE(cancels.empty() ? !run.report.startsWith(cancelled)
                                    : run.report.startsWith(cancelled) || run.report.startsWith(JobRecord(7, "unsure")))
            << failing << ": " << run.report.toStdString();
        const bool whole = run.report == cancelled + "end\n" || run.report == JobRecord(7, "unsure") + "end\n" ||
                           run.report == "unasked\nend\n";
        EXPECT_TRUE(run.endedOfItself ? whole : run.report.isEmpty() && server.Connections() == 0)
            << failing << ": " << run.report.toStdString() << run.errors.toStdString();
        if (!failureMet) {
            EXPECT_EQ(run.report.toStdString(), (cancelled + "end\n").toStdString());
            break;
        }
    }
}
