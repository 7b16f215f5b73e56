#pragma once
// TOutputFile: fdconv's output file, written while the conversion runs.

#include "classes/ObjectConversions.h"
#include "rtl/Exceptions.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fdconv {

// Writes all of Data to Handle; returns the error's text, or "" when it all
// went out.
std::string WriteFully(int Handle, const std::string& Data);
// "Cannot write NAME. ERROR".
vcl::EWriteError WriteError(const std::string& Name, const std::string& Error);

// Takes the conversion's output in pieces and writes them on a thread of its
// own into a temporary file next to the output, so writing overlaps
// converting. Commit gives the temporary the output's name, so that a file
// of that name is either untouched or complete; without Commit (the
// conversion failed) the destructor removes the temporary.
class TOutputFile final : public vcl::TOutputChunks {
public:
    explicit TOutputFile(std::string Name);
    ~TOutputFile() override;
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    // Queues Chunk for writing and gives back an empty buffer to go on in;
    // raises EWriteError once a write has failed, which ends the conversion.
    void Take(std::string& Chunk) override;
    // Waits until everything is written, then closes and renames the file;
    // raises EWriteError or EFCreateError when that fails.
    void Commit();

private:
    void WriteLoop();
    // Lets the writer finish what is queued (or, with Discard, drop it) and waits for it.
    void StopWriter(bool Discard);

    std::string FName;
    std::string FTemporary;
    int FHandle = -1;
    std::int64_t FWritten = 0; // bytes in the file; the writer's alone

    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<std::string> FPending;
    std::vector<std::string> FSpare; // written buffers, kept for their capacity
    bool FNoMore = false;
    std::string FError; // the first write error, empty while none
    std::thread FWriter;
};

} // namespace fdconv
