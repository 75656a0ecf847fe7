/*
 * Bakes source files into an output folder and skips those whose inputs are unchanged. BakeContent
 * makes one job per source, lets a group of threads work through them, and then sums up the
 * outcomes on the calling thread. A ledger from the previous run tells which outputs are current,
 * and an optional cache supplies results baked before under the same hash. The new ledger lists
 * the outputs that are valid now, so it also decides which old files are removed.
 */
#include "bake/bakery.h"

#include <fmt/format.h>

#include <atomic>
#include <list>
#include <map>
#include <sstream>
#include <thread>

#include "bake/sources.h"
#include "engine/resources/asset.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LEDGER_FILE = ".ledger";

// For each baked file, by its path under the output folder, the hash of what it was made from.
using Ledger = std::map<std::string, std::string>;

// One source on its way through one baker. A single worker fills in the last three fields; the
// pointers are borrowed from BakeContent, which outlives the jobs.
struct BakeJob {
    enum class Outcome { NoOutput, Unchanged, FromCache, Baked, Failed };

    std::string Output() const { return fmt::format("{}/{}{}", baker->Folder(), name, baker->Extension()); }

    const Baker* baker;
    const Sources* sources;
    std::string name;
    Outcome outcome = Outcome::NoOutput;
    std::string hash{};
    std::string fault{};
};

// A missing ledger reads as an empty one, so every source then goes to the cache or the baker.
Ledger ReadLedger(const fs::path& output) {
    Ledger ledger;
    std::istringstream lines(engine::ReadWholeFile(output / LEDGER_FILE).value_or(""));
    // The hash ends at the first blank and the path takes the rest of the line, so paths may
    // contain spaces.
    for (std::string hash, path; lines >> hash >> std::ws && std::getline(lines, path);) ledger[path] = hash;
    return ledger;
}

void WriteLedger(const fs::path& output, const Ledger& ledger) {
    std::string text;
    for (const auto& [path, hash] : ledger) text += fmt::format("{} {}\n", hash, path);
    ReplaceFile(output / LEDGER_FILE, text);
}

// Folder and version are part of the hash, so raising a baker's version makes all its earlier
// ledger and cache entries miss.
std::string HashOfInputs(const Baker& baker, const std::string& description) {
    const std::string inputs = fmt::format("{} {} {}", baker.Folder(), baker.Version(), description);
    return fmt::format("{:016x}", std::hash<std::string>()(inputs));
}

BakeJob::Outcome BringUpToDate(BakeJob& job, const Ledger& ledger, const BakeFolders& folders) {
    const std::string description = job.baker->Describe(*job.sources, job.name);
    if (description.empty()) return BakeJob::Outcome::NoOutput;
    job.hash = HashOfInputs(*job.baker, description);

    const fs::path output = folders.output / job.Output();
    const auto known = ledger.find(job.Output());
    // The file is checked as well as the hash, so an output deleted by hand is made again.
    if (known != ledger.end() && known->second == job.hash && fs::exists(output)) return BakeJob::Outcome::Unchanged;

    const bool hasCache = !folders.cache.empty();
    if (const auto cached = hasCache ? engine::ReadWholeFile(folders.cache / job.hash) : std::nullopt) {
        ReplaceFile(output, *cached);
        return BakeJob::Outcome::FromCache;
    }
    const std::string bytes = job.baker->Bake(description);
    ReplaceFile(output, bytes);
    if (hasCache) ReplaceFile(folders.cache / job.hash, bytes);
    return BakeJob::Outcome::Baked;
}

// The shared counter gives each index to exactly one worker, so jobs need no lock. The ledger and
// the folders are only read meanwhile.
void RunBakeJobs(std::vector<BakeJob>& jobs, const Ledger& ledger, const BakeFolders& folders) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            BakeJob& job = jobs[index];
            try {
                job.outcome = BringUpToDate(job, ledger, folders);
            } catch (const std::exception& error) {
                job.outcome = BakeJob::Outcome::Failed;
                job.fault = fmt::format("{}: {}", job.sources->PathOf(job.name).string(), error.what());
            }
        }
    };
    // Declared after the counter and the lambda, so the threads are joined before what they refer
    // to is destroyed, and all jobs are finished on return.
    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread works too. If the core count is unknown and reads
    // as 0, that thread does everything.
    for (unsigned core = 1; core < std::thread::hardware_concurrency(); ++core) helpers.emplace_back(work);
    work();
}

int RemoveStaleOutputs(const Baker& baker, const fs::path& output, const Ledger& ledger) {
    if (!fs::is_directory(output / baker.Folder())) return 0;
    // Collected first and removed afterwards, so that the folder does not change under the
    // iterator.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(output / baker.Folder())) {
        const bool isListed = ledger.contains(entry.path().lexically_relative(output).generic_string());
        if (entry.path().extension() == baker.Extension() && !isListed) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove(path);
    return static_cast<int>(stale.size());
}

}  // namespace

BakeReport BakeContent(std::span<const Baker* const> bakers, const BakeFolders& folders) {
    // A list, since jobs keep pointers to its elements and a growing vector would move them.
    std::list<Sources> sources;
    std::vector<BakeJob> jobs;
    for (const Baker* baker : bakers) {
        const Sources& files = sources.emplace_back(folders.content / baker->Folder());
        for (const std::string& name : files.Names()) jobs.push_back({baker, &files, name});
    }
    RunBakeJobs(jobs, ReadLedger(folders.output), folders);

    BakeReport report;
    Ledger ledger;
    for (const BakeJob& job : jobs) {
        switch (job.outcome) {
            // Skipping the ledger entry for this and for a failed job lets an earlier output be
            // removed as stale below.
            case BakeJob::Outcome::NoOutput: continue;
            case BakeJob::Outcome::Failed: report.faults.push_back(job.fault); continue;
            case BakeJob::Outcome::Unchanged: ++report.unchanged; break;
            case BakeJob::Outcome::FromCache: ++report.fromCache; break;
            case BakeJob::Outcome::Baked: ++report.baked; break;
        }
        ledger[job.Output()] = job.hash;
    }
    for (const Baker* baker : bakers) report.removed += RemoveStaleOutputs(*baker, folders.output, ledger);
    WriteLedger(folders.output, ledger);
    return report;
}

}  // namespace bake
