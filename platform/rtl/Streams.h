#pragma once
// Streams with the class library's behaviour: TStream and its file, handle,
// memory and string descendants.
//
// Buffering rule, shared by every object of the platform that buffers: an
// explicit flush raises on failure; a destructor writes what is pending and
// never raises.
//
// Positions follow the class library: a stream may be positioned past its end
// (reading there gives 0 bytes, writing there first fills the gap with zeros in
// the memory streams); a negative position transfers nothing, so ReadBuffer and
// WriteBuffer raise there.

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

enum class TSeekOrigin : std::uint8_t { soBeginning, soCurrent, soEnd };
using enum TSeekOrigin;

class TStream {
public:
    virtual ~TStream() = default;
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // Reads up to Count bytes into Buffer; returns how many were read (0 at the
    // end, on an error and for a negative Count).
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    // Writes up to Count bytes; returns how many were written (0 on an error).
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    // Moves the position; returns the new position from the beginning.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

    // Read or write exactly Count bytes, raising EReadError "Stream read error"
    // or EWriteError "Stream write error" on a short transfer.
    void ReadBuffer(void* Buffer, std::int64_t Count);
    void WriteBuffer(const void* Buffer, std::int64_t Count);

    // Copies Count bytes from Source's position; a Count of 0 (or less) copies
    // the whole Source from its beginning. Returns the number of bytes copied;
    // raises EReadError when Source has fewer than Count bytes left.
    std::int64_t CopyFrom(TStream& Source, std::int64_t Count);

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t Value) { Seek(Value, soBeginning); }
    // The base finds the size by seeking to the end and back.
    virtual std::int64_t Size();
    // The base cannot resize and does nothing; descendants that can, do.
    virtual void SetSize(std::int64_t NewSize);
};

// A stream over an open POSIX file descriptor, which the stream does not close.
// Read and Write retry after EINTR and continue after partial transfers. Seek
// returns -1 when the system refuses the move (a negative result position).
class THandleStream : public TStream {
public:
    explicit THandleStream(int Handle) : FHandle(Handle) {}

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    // Truncates or extends the file and, as the class library does, leaves the
    // position at the new end. Raises EStreamError with the system's reason.
    void SetSize(std::int64_t NewSize) override;

    int Handle() const { return FHandle; }

protected:
    int FHandle;
};

// Open modes, the class library's values. The low two bits choose the access
// (read, write, read/write); the share bits are accepted and ignored, as POSIX
// has no mandatory sharing locks. fmCreate creates the file or empties it and
// opens it for reading and writing.
inline constexpr std::uint16_t fmCreate = 0xFFFF;
inline constexpr std::uint16_t fmOpenRead = 0x0000;
inline constexpr std::uint16_t fmOpenWrite = 0x0001;
inline constexpr std::uint16_t fmOpenReadWrite = 0x0002;
inline constexpr std::uint16_t fmShareCompat = 0x0000;
inline constexpr std::uint16_t fmShareExclusive = 0x0010;
inline constexpr std::uint16_t fmShareDenyWrite = 0x0020;
inline constexpr std::uint16_t fmShareDenyRead = 0x0030;
inline constexpr std::uint16_t fmShareDenyNone = 0x0040;

// A file opened by name. Failures raise EFCreateError
// 'Cannot create file "NAME". REASON' or EFOpenError
// 'Cannot open file "NAME". REASON', REASON being the system's (strerror). A
// folder is refused as a file. Writes are unbuffered: each Write reaches the
// system at once.
class TFileStream : public THandleStream {
public:
    TFileStream(const std::string& FileName, std::uint16_t Mode);
    ~TFileStream() override;

    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// A stream in memory that grows as it is written (amortised: the storage at
// least doubles when it must grow). Memory() is the bytes themselves, so a
// reader may parse them in place; it stays valid until the next write or
// resize.
class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* Buffer, std::int64_t Count) final;
    std::int64_t Write(const void* Buffer, std::int64_t Count) final;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) final;
    std::int64_t Size() final { return static_cast<std::int64_t>(FData.size()); }
    // Keeps the first NewSize bytes (new bytes are zero); a position past the
    // new end moves to the end. A negative size raises EStreamError.
    void SetSize(std::int64_t NewSize) final;

    // Reserves storage for NewCapacity bytes without changing the size.
    void SetCapacity(std::int64_t NewCapacity);
    std::int64_t Capacity() const { return static_cast<std::int64_t>(FData.capacity()); }

    // Empties the stream and releases its storage.
    void Clear();
    std::uint8_t* Memory() { return FData.data(); }
    const std::uint8_t* Memory() const { return FData.data(); }

    // Replaces the contents with the whole of Stream (read from its beginning).
    void LoadFromStream(TStream& Stream);
    // Writes the whole contents, whatever the position.
    void SaveToStream(TStream& Stream);
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

// A stream over a string of bytes. Writing overwrites from the position and
// extends the string as needed, as the memory stream does.
class TStringStream : public TStream {
public:
    explicit TStringStream(std::string Data = {}) : FDataString(std::move(Data)) {}

    std::int64_t Read(void* Buffer, std::int64_t Count) final;
    std::int64_t Write(const void* Buffer, std::int64_t Count) final;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) final;
    std::int64_t Size() final { return static_cast<std::int64_t>(FDataString.size()); }
    void SetSize(std::int64_t NewSize) final;

    // Reads up to Count bytes from the position.
    std::string ReadString(std::int64_t Count);
    void WriteString(const std::string& Value);
    const std::string& DataString() const { return FDataString; }

private:
    std::string FDataString;
    std::int64_t FPosition = 0;
};

} // namespace vcl
