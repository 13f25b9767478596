#include "print/print_menu.h"

#include <algorithm>
#include <filesystem>

#include "model/project_data.h"
#include "platform/print_server.h"
#include "print/sheet_frame.h"

namespace {

using K = SheetKind;

// The first tab of a calculated one-storey house without damping devices.
const std::vector<PrintMenuItem> kOneStoreyItems = {
    {"一般事項・補強方針", {K::GeneralItems}},
    {"1階柱・壁伏図", {K::WallColumnPlan, ST_1F}},
    {"1階壁仕様伏図", {K::WallSpecPlan, ST_1F}},
    {"1階軸組要素伏図", {K::FramingPlan, ST_1F}},
    {"基礎伏図", {K::FoundationPlan}},
    {"1階耐力剛性　  シート", {K::WallStrength, ST_1F}},
    {"1階平均床倍率  シート", {K::FloorMagnification, ST_1F}},
    {"1階必要耐力面積シート", {K::RequiredArea, ST_1F}},
    {"1階重心算定    シート", {K::GravityCentre, ST_1F}},
    {"1階剛心算定  伏図", {K::RigidityCentrePlan, ST_1F}},
    {"1階ねじり剛性伏図", {K::TorsionalStiffnessPlan, ST_1F}},
    {"剛性率・偏心率シート", {K::StiffnessEccentricity}},
    {"必要耐力・均し床荷重法", {K::RequiredStrengthFloorLoad}},
    {"必要耐力・令88条法", {K::RequiredStrengthArt88}},
    {"偏心率と床仕様低減シート", {K::FeTable}},
    {"補強判定・均し床荷重", {K::JudgementFloorLoad}},
    {"補強判定・令88条法", {K::JudgementArt88}},
    {"1階骨格曲線", {K::SkeletonCurves, ST_1F}},
    {"1階荷重変形曲線", {K::LoadDeformationCurves, ST_1F}},
    {"応答計算(平屋X方向)", {.kind = K::ResponseOneStorey, .dir = DIR_X}},
    {"応答計算(平屋Y方向)", {.kind = K::ResponseOneStorey, .dir = DIR_Y}},
};

// A calculated two-storey house: the one-storey items 0..10, these, the
// one-storey items 11..16, then the curves and responses of both storeys.
const std::vector<PrintMenuItem> kSecondStoreyItems = {
    {"2階柱・壁伏図", {K::WallColumnPlan, ST_2F}},
    {"2階壁仕様伏図", {K::WallSpecPlan, ST_2F}},
    {"2階軸組要素伏図", {K::FramingPlan, ST_2F}},
    {"2階耐力剛性　  シート", {K::WallStrength, ST_2F}},
    {"2階平均床倍率  シート", {K::FloorMagnification, ST_2F}},
    {"2階必要耐力面積シート", {K::RequiredArea, ST_2F}},
    {"2階重心算定    シート", {K::GravityCentre, ST_2F}},
    {"2階剛心算定  伏図", {K::RigidityCentrePlan, ST_2F}},
    {"2階ねじり剛性伏図", {K::TorsionalStiffnessPlan, ST_2F}},
};
const std::vector<PrintMenuItem> kTwoStoreyCurveItems = {
    {"1階骨格曲線", {K::SkeletonCurves, ST_1F}},
    {"2階骨格曲線", {K::SkeletonCurves, ST_2F}},
    {"1階荷重変形曲線", {K::LoadDeformationCurves, ST_1F}},
    {"2階荷重変形曲線", {K::LoadDeformationCurves, ST_2F}},
    {"応答計算(2階建X方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_X}},
    {"応答計算(2階建Y方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_Y}},
};

const PrintMenuItem kOneStoreyDampingItem = {"制震補強(平屋)", {K::DampingResponseOneStorey}};

// The first and third items print the responses a run with damping devices
// computes before its damped ones, so that no offered item prints nothing.
const std::vector<PrintMenuItem> kTwoStoreyDampingItems = {
    {"制震補強-1(X方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_X}},
    {"制震補強-2(X方向)", {.kind = K::DampingResponseTwoStorey, .dir = DIR_X}},
    {"制震補強-3(Y方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_Y}},
    {"制震補強-4(Y方向)", {.kind = K::DampingResponseTwoStorey, .dir = DIR_Y}},
};

const PrintMenuItem kHardwarePlan_1F = {"1階告示金物伏図", {K::HardwarePlan, ST_1F}};
const PrintMenuItem kHardwarePlan_2F = {"2階告示金物伏図", {K::HardwarePlan, ST_2F}};
const SheetId kNValueSheet = {K::NValueSheet};

using Items = std::vector<PrintMenuItem>;

Items Slice(const Items& items, std::size_t from, std::size_t to) {
    return Items(items.begin() + from, items.begin() + to);
}

void Append(Items& to, const Items& items) { to.insert(to.end(), items.begin(), items.end()); }

Items TwoStoreyItems() {
    Items items = Slice(kOneStoreyItems, 0, 11);
    Append(items, kSecondStoreyItems);
    Append(items, Slice(kOneStoreyItems, 11, 17));
    Append(items, kTwoStoreyCurveItems);
    return items;
}

void AppendFrameLines(Items& to, const std::vector<std::string>& frameLines) {
    for (const std::string& name : frameLines) to.push_back({name + "軸組", kNValueSheet});
}

bool HasResult(const std::array<long double, 4>& r, int storey) {
    // X first; Y only when X has none.
    return r[2 * storey] > 0 || r[2 * storey + 1] > 0;
}

}  // namespace

int Calculated1F(const std::array<long double, 4>& storeyDirResult) {
    return HasResult(storeyDirResult, 0) ? 1 : 0;
}

int CalculatedStoreys(const std::array<long double, 4>& storeyDirResult) {
    return Calculated1F(storeyDirResult) + (HasResult(storeyDirResult, 1) ? 1 : 0);
}

PrintMenuLists BuildPrintMenuLists(int storeyCount,
                                   const std::array<long double, 4>& storeyDirResult,
                                   DampingMode damping, const std::vector<std::string>& frameLines) {
    PrintMenuLists lists;
    const bool damped = damping == DampingMode::With;
    if (storeyCount == kOneStoreyHouse) {
        const int calculated = Calculated1F(storeyDirResult);
        if (calculated == 0) {
            lists.checkButtonsEnabled = true;
            lists.tab1 = Slice(kOneStoreyItems, 0, 5);
        } else if (!damped) {
            lists.checkButtonsEnabled = true;
            lists.tab1 = kOneStoreyItems;
            lists.tab2 = {kHardwarePlan_1F};
            AppendFrameLines(lists.tab2, frameLines);
        } else {
            lists.checkButtonsEnabled = true;
            lists.tab1 = Slice(kOneStoreyItems, 0, 19);
            lists.tab1.push_back(kOneStoreyDampingItem);
            lists.tab2 = {kHardwarePlan_1F};
        }
    } else if (storeyCount == kTwoStoreyHouse) {
        const int calculated = CalculatedStoreys(storeyDirResult);
        if (calculated == 0) {
            lists.checkButtonsEnabled = true;
            // The plans: the one-storey items 0..4 and the second storey's three.
            lists.tab1 = Slice(kOneStoreyItems, 0, 5);
            Append(lists.tab1, Slice(kSecondStoreyItems, 0, 3));
        } else if (calculated == 2) {
            lists.checkButtonsEnabled = true;
            lists.tab1 = TwoStoreyItems();
            if (damped) {
                lists.tab1.resize(30);
                Append(lists.tab1, kTwoStoreyDampingItems);
            }
            lists.tab2 = {kHardwarePlan_1F, kHardwarePlan_2F};
            AppendFrameLines(lists.tab2, frameLines);
        }
    }
    return lists;
}

std::vector<std::string> FrameLineListNames(const Table<std::string, 0, 599>& frameLineNames) {
    std::vector<std::string> xFrames, yFrames;
    for (int i = 1; i <= 300; ++i) {
        if (!frameLineNames[299 + i].empty()) xFrames.push_back(frameLineNames[299 + i]);
        if (!frameLineNames[i - 1].empty()) yFrames.push_back(frameLineNames[i - 1]);
    }
    xFrames.insert(xFrames.end(), yFrames.begin(), yFrames.end());
    return xFrames;
}

std::pair<std::string, std::string> PrintMenuTabCaptions(SnowCase snow) {
    if (snow == SnowCase::NoSnow) return {"診断・補強（雪なし）", "診断用Ｎ値（雪なし）"};
    return {"診断・補強（積雪時）", "診断用Ｎ値（積雪時）"};
}

namespace {
// A sheet sent, as a run names it: whether its job is held on the server,
// waits for its stopped queue, or was not said in time to print now, as the
// run says when it ends.
std::string SentSheetText(const std::string& itemText, JobSent sent) {
    switch (sent) {
    case JobSent::Held: return itemText + "（保留されています）";
    case JobSent::WaitsForPrinter: return itemText + "（プリンターの再開を待っています）";
    case JobSent::Unchecked: return itemText + "（すぐに印刷されるか確かめられませんでした）";
    case JobSent::No:
    case JobSent::Printing: break;
    }
    return itemText;
}

// A sheet the run printed, and what became of its job when it ended.
struct PrintedSheet {
    std::string text;
    JobSent sent;
};

// The sheets printed as the run names them, each job as the target knows it
// now: one found later waiting for its stopped queue, or held, is marked so.
std::vector<std::string> PrintedSheetTexts(const std::vector<PrintedSheet>& printed, const PrintTarget& target) {
    const std::vector<JobSent> now = target.SentJobs();
    std::vector<std::string> texts;
    std::size_t job = 0;
    for (const PrintedSheet& sheet : printed) {
        const bool sent = sheet.sent != JobSent::No && job < now.size();
        texts.push_back(SentSheetText(sheet.text, sent ? now[job++] : sheet.sent));
    }
    return texts;
}
}  // namespace

std::vector<std::string> PrintTickedItems(const std::vector<PrintMenuItem>& items, const std::vector<bool>& ticked,
                                          PrintContext& context, const SheetPrinter& print,
                                          const PrintRunProgress& progress) {
    const int jobs = static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
    std::vector<PrintedSheet> printed;
    if (jobs == 0) return {};
    struct Run {
        PrintTarget& target;
        ~Run() { target.EndRun(); }
    } run{context.target};
    context.target.BeginRun(jobs);
    for (std::size_t i = 0; i < items.size() && i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const std::string& text = items[i].text;
        if (progress && !progress(int(printed.size()) + 1, jobs, text)) break;
        try {
            context.target.NameNextJob(PrintJobName(text, context.project.Items.planName));
            print(items[i].sheet, context, text);
        } catch (const std::exception& e) {
            // A job the server has all the same (lp cut short after its
            // document went, a stopped queue) is among the sheets sent, so
            // that printing those not sent again prints none twice.
            const JobSent sent = context.target.LastJob();
            if (sent != JobSent::No) printed.push_back({text, sent});
            if (printed.empty() || jobs == 1) throw;
            throw EPrintRunCutShort(std::string(e.what()) + "\n\n" +
                                    PrintedSheetsText(PrintedSheetTexts(printed, context.target), jobs));
        }
        printed.push_back({text, context.target.LastJob()});
    }
    return PrintedSheetTexts(printed, context.target);
}

std::string PrintedSheetsText(const std::vector<std::string>& printed, int sheets) {
    std::string text = "印刷したシート（" + std::to_string(sheets) + " シート中 " + std::to_string(printed.size()) +
                       " シート）：";
    for (const std::string& item : printed) text += "\n　" + item;
    return text;
}

namespace {

// The folder of the PDF files of a run and the first and last of them (the
// one file, for one).
std::string WrittenFilesText(const std::vector<std::string>& files) {
    const std::filesystem::path first(files.front()), last(files.back());
    const std::string text = "フォルダ： " + first.parent_path().string() + "\n";
    if (files.size() == 1) return text + "ファイル： " + first.filename().string();
    return text + "最初のファイル： " + first.filename().string() + "\n最後のファイル： " +
           last.filename().string() + "\n（" + std::to_string(files.size()) + " ファイル）";
}

}  // namespace

std::string StoppedRunMessage(const std::vector<std::string>& printed, int sheets,
                              const std::vector<std::string>& files) {
    const std::string text = "印刷を中止しました。\n" + PrintedSheetsText(printed, sheets);
    return files.empty() ? text : text + "\n\n" + WrittenFilesText(files);
}

namespace {
// The plan name as a job's name can hold it: a control character (a tab a
// project file may hold) as a blank.
std::string WithoutControls(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c1 = c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0;
        if (c < 0x20 || c == 0x7f || c1) {
            out += ' ';
            i += c1 ? 1 : 0;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

std::string PrintJobName(const std::string& itemText, const std::string& planName) {
    // The menu pads its texts with half- and full-width spaces; a queue
    // lists the name on one line.
    std::string name;
    bool space = false;
    for (std::size_t i = 0; i < itemText.size();) {
        const bool fullWidthSpace = itemText.compare(i, 3, "　") == 0;
        if (itemText[i] == ' ' || fullWidthSpace) {
            space = true;
            i += fullWidthSpace ? 3 : 1;
            continue;
        }
        if (space && !name.empty()) name += ' ';
        space = false;
        name += itemText[i++];
    }
    if (planName.empty()) return name;
    std::string plan = WithoutControls(planName);
    const std::string open = "（", close = "）", cut = "…";
    if (name.size() + open.size() + plan.size() + close.size() > kJobNameLimitBytes) {
        // Cut at the end of a whole character, marked as cut.
        std::size_t keep = kJobNameLimitBytes - name.size() - open.size() - cut.size() - close.size();
        while (keep > 0 && (static_cast<unsigned char>(plan[keep]) & 0xc0) == 0x80) --keep;
        plan = plan.substr(0, keep) + cut;
    }
    return name + open + plan + close;
}

std::string ReplaceFilesQuestion(const std::vector<std::string>& files) {
    std::vector<std::filesystem::path> existing;
    for (const std::string& file : files)
        if (std::filesystem::exists(file)) existing.emplace_back(file);
    if (existing.empty()) return {};
    const std::filesystem::path& first = existing.front();
    std::string text = "同じ名前のPDFファイルがあります！\nフォルダ： " + first.parent_path().string() + "\n";
    if (existing.size() == 1)
        text += "ファイル： " + first.filename().string() + "\n";
    else
        text += "最初のファイル： " + first.filename().string() + "\n（上書きされるファイル： " +
                std::to_string(existing.size()) + " ファイル）\n";
    return text + "\n上書きして印刷しますか？";
}

std::string PrintedFilesMessage(const std::vector<std::string>& files) {
    if (files.empty()) return {};
    return "PDFファイルに印刷しました！\n" + WrittenFilesText(files);
}
