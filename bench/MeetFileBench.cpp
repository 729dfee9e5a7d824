// The meet file on a full-size meet: saving it and opening it again.
//
// Beside each operation the same run measures a floor: for the load, reading
// the file's bytes and splitting them into lines; for the save, writing the
// same bytes to a file and flushing them to the disk, as a save must. Each
// benchmark reports the operation's time (op_us), the floor's (floor_us) and
// their ratio (x_floor). A load counts only when every scored run of the meet
// came back (their number and the sum of their totals); a save only when it
// wrote the whole meet.
//
//   build-release/MeetFileBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"

#include "document/MeetFile.h"
#include "platform/Archive.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

fullmeet::CQuietPrompter g_prompter;

std::string TempPath(const char* name)
{
    return "/tmp/quorvia-bench-" + std::to_string(getpid()) + "-" + name;
}

fullmeet::RunTally g_built;     // the scored runs of the meet as built

// The meet file of the full meet, written once.
const std::string& MeetBytes()
{
    static const std::string bytes = [] {
        InstallPrompter(&g_prompter);
        fullmeet::BuildFullMeet();
        g_built = fullmeet::TallyScoredRuns();
        CArchive out;
        WriteMeetFile(out);
        return out.Bytes();
    }();
    return bytes;
}

// Puts the whole full meet back into the meet state.
bool LoadFullMeet(const std::string& path)
{
    ClearMeet();
    return LoadMeetFile(path) == MeetReadResult::Read && fullmeet::SameTally(g_built, fullmeet::TallyScoredRuns());
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void Report(benchmark::State& state, double opSeconds, double floorSeconds, std::int64_t n)
{
    if (n == 0)
        return;
    fullmeet::SetFloorCounters(state, opSeconds, floorSeconds, n);
    state.counters["bytes"] = double(MeetBytes().size());
    state.counters["scored_runs"] = g_built.count;
}

// Reads the file and splits it into lines: the least any reader must do.
// Into a buffer kept from one pass to the next, so that the floor never
// depends on whether the heap has a large block free after the load (a new
// block of fresh pages costs more than the reading).
std::size_t FloorRead(const std::string& path)
{
    static std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(std::size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    std::size_t lines = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            std::string_view line(bytes.data() + start, i - start);
            benchmark::DoNotOptimize(line);
            ++lines;
            start = i + 1;
        }
    return lines;
}

void BM_LoadMeetFile(benchmark::State& state)
{
    const std::string path = TempPath("load.qvm");
    {
        std::ofstream out(path, std::ios::binary);
        out << MeetBytes();
    }
    double opSeconds = 0, floorSeconds = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        ClearMeet();
        const auto t0 = Clock::now();
        MeetReadResult result = LoadMeetFile(path);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(FloorRead(path));
        const auto t2 = Clock::now();
        if (result != MeetReadResult::Read || !fullmeet::SameTally(g_built, fullmeet::TallyScoredRuns())) {
            state.SkipWithError("the full meet did not load whole");
            break;
        }
        state.SetIterationTime(Seconds(t0, t1));
        opSeconds += Seconds(t0, t1);
        floorSeconds += Seconds(t1, t2);
        ++n;
    }
    Report(state, opSeconds, floorSeconds, n);
    std::remove(path.c_str());
}

void BM_SaveMeetFile(benchmark::State& state)
{
    const std::string path = TempPath("save.qvm");
    const std::string floorPath = TempPath("floor.bin");
    const std::string& bytes = MeetBytes();
    // The meet the file holds, read back, is the one saved.
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    if (!LoadFullMeet(path)) {
        state.SkipWithError("the full meet did not load whole");
        return;
    }
    ArchiveOnSave = false;
    double opSeconds = 0, floorSeconds = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bool saved = SaveMeetFile(path);
        const auto t1 = Clock::now();
        if (std::FILE* f = std::fopen(floorPath.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fflush(f);
            fsync(fileno(f));
            std::fclose(f);
        }
        const auto t2 = Clock::now();
        if (!saved) {
            state.SkipWithError("the save failed");
            break;
        }
        state.SetIterationTime(Seconds(t0, t1));
        opSeconds += Seconds(t0, t1);
        floorSeconds += Seconds(t1, t2);
        ++n;
    }
    Report(state, opSeconds, floorSeconds, n);
    std::error_code ec;
    if (n > 0 && std::filesystem::file_size(path, ec) < bytes.size() * 9 / 10)
        state.SkipWithError("the save wrote less than the whole meet");
    else if (n > 0 && !LoadFullMeet(path))
        state.SkipWithError("the saved meet did not read back whole");
    std::remove(path.c_str());
    std::remove(floorPath.c_str());
}

// The save's own work without the disk: the whole meet file put together in
// memory. Its floor is copying the same bytes into a new buffer.
void BM_FormatMeetFile(benchmark::State& state)
{
    const std::string path = TempPath("format.qvm");
    const std::string& bytes = MeetBytes();
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    if (!LoadFullMeet(path)) {
        state.SkipWithError("the full meet did not load whole");
        return;
    }
    std::remove(path.c_str());
    double opSeconds = 0, floorSeconds = 0;
    std::int64_t n = 0;
    std::size_t written = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        CArchive archive;
        WriteMeetFile(archive);
        const auto t1 = Clock::now();
        {
            std::string copy;
            copy.reserve(bytes.size());
            copy.append(bytes);
            benchmark::DoNotOptimize(copy.data());
        }
        const auto t2 = Clock::now();
        written = archive.Size();
        state.SetIterationTime(Seconds(t0, t1));
        opSeconds += Seconds(t0, t1);
        floorSeconds += Seconds(t1, t2);
        ++n;
    }
    if (n > 0 && written < bytes.size() * 9 / 10) {
        state.SkipWithError("the meet file put together is not the whole meet");
        return;
    }
    Report(state, opSeconds, floorSeconds, n);
}

// The memory an open full meet takes: the heap in use after loading it, less
// the heap of an empty meet (heap_MB), and that over the size of its file
// (x_file); and its run records, how many and how many of them hold no
// score.
void BM_OpenMeetMemory(benchmark::State& state)
{
    const std::string path = TempPath("memory.qvm");
    {
        std::ofstream out(path, std::ios::binary);
        out << MeetBytes();
    }
    double heapBytes = 0;
    for (auto _ : state) {
        ClearMeet();
        const std::size_t empty = mallinfo2().uordblks;
        if (!LoadFullMeet(path)) {
            state.SkipWithError("the full meet did not load whole");
            break;
        }
        heapBytes = double(mallinfo2().uordblks) - double(empty);
    }
    int records = 0, unscored = 0;
    for (int i = 0; i < EntrantCount; ++i)
        for (const auto& r : EntrantTable[size_t(i)]->Scores)
            if (r) {
                ++records;
                unscored += r->Total < 0 && r->Status == 0 ? 1 : 0;
            }
    state.counters["heap_MB"] = heapBytes / 1e6;
    state.counters["x_file"] = heapBytes / double(MeetBytes().size());     // the heap over the file's size
    state.counters["run_records"] = records;
    state.counters["unscored_records"] = unscored;
    state.counters["record_bytes"] = double(sizeof(RunScore));
    state.counters["entrant_bytes"] = double(sizeof(Entrant));
    std::remove(path.c_str());
}

} // namespace

BENCHMARK(BM_LoadMeetFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMeetFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatMeetFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMeetMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
