/*
 * Packs a recorded run into a compact byte stream and reads it back, refusing data that does not
 * hold together. encode writes magic, header, five input channels, state checks and poses, then a
 * CRC-32 of all of it; decode reads in the same order, so a layout change must be made on both
 * sides. Writer and Reader share the number formats: little-endian fixed fields, 7-bit varints and
 * zigzag for signed values. A Reader failure is sticky, which lets decode read several fields and
 * test ok once. decodeFile puts a size limit and file errors in front of decode.
 */
#include "game/replay/ReplayCodec.h"

#include <array>
#include <cstdint>

#include "engine/core/Printable.h"
#include "engine/core/RegularFile.h"
#include "game/replay/CarStateHash.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace game {
namespace {

constexpr std::array<uint8_t, 4> kMagic = {'D', 'Z', 'R', 'P'};
constexpr size_t kMaxTicks = 60 * 60 * 60;  // an hour of driving; more is not a real recording

class Writer {
  public:
    std::vector<uint8_t> out;
    void u8(uint8_t v) { out.push_back(v); }
    void fixed(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Seven bits a byte, lowest first, with the top bit set while more bytes follow: 300 becomes
    // 0xAC 0x02.
    void varint(uint64_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<uint8_t>(v));
    }
    // Zigzag moves the sign into the lowest bit so that small negative numbers stay short: 0, -1,
    // 1, -2 become 0, 1, 2, 3.
    void signedVarint(int64_t v) {
        varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
    }
    void text(const std::string& s) {
        varint(s.size());
        out.insert(out.end(), s.begin(), s.end());
    }
};

class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool ok = true;
    uint8_t u8() {
        // fail moves p_ to the end, so after one failure each later byte reads as 0 and ok stays
        // false.
        if (p_ >= end_) return fail(), 0;
        return *p_++;
    }
    uint64_t fixed(int bytes) {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t{u8()} << (8 * i);
        return v;
    }
    uint64_t varint() {
        uint64_t v = 0;
        // Ten bytes at most, enough for 64 bits; a tenth byte that still announces another is a
        // failure.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = u8();
            v |= uint64_t{b & 0x7fu} << shift;
            if (!(b & 0x80)) return v;
        }
        return fail(), 0;
    }
    int64_t signedVarint() {
        const uint64_t z = varint();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }
    std::string text() {
        const uint64_t n = varint();
        // Tested before the string is built, so a false length neither reads past the end nor asks
        // for much memory.
        if (n > 256 || n > size_t(end_ - p_)) return fail(), std::string();
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    bool atEnd() const { return p_ == end_; }

  private:
    void fail() {
        ok = false;
        p_ = end_;
    }
    const uint8_t* p_;
    const uint8_t* end_;
};

// One control over the whole run as tokens: a run of steps that all change the value by the same
// amount (a held key, a ramp: header = length << 1), or a stretch of small changes packed two to a
// byte (an analog stick, the bot: header = length << 1 | 1).
constexpr int kMinRun = 4;
// The range of a signed four-bit number, half a byte in a packed stretch.
bool packable(int delta) { return delta >= -8 && delta <= 7; }

// Codes the differences between steps, the first one measured from 0. Values 0, 0, 0, 0, 255, 255,
// 255, 255, 255 have the differences 0, 0, 0, 0, 255, 0, 0, 0, 0 and become three runs of lengths
// 4, 1 and 4, seven bytes in all.
template <class Get>
void writeChannel(Writer& w, const std::vector<TickInput>& inputs, Get get) {
    const size_t n = inputs.size();
    std::vector<int> deltas(n);
    for (size_t i = 0; i < n; ++i) deltas[i] = get(inputs[i]) - (i ? get(inputs[i - 1]) : 0);
    auto runAt = [&](size_t i) {
        size_t k = 1;
        while (i + k < n && deltas[i + k] == deltas[i]) ++k;
        return k;
    };
    size_t i = 0;
    while (i < n) {
        const size_t run = runAt(i);
        // A difference too large for four bits goes out as a run even when it stands alone.
        if (run >= kMinRun || !packable(deltas[i])) {
            w.varint(uint64_t{run} << 1);
            w.signedVarint(deltas[i]);
            i += run;
            continue;
        }
        // The stretch ends where a run of kMinRun or more begins or a difference does not fit. The
        // step at i passes both tests, so end always moves beyond i.
        size_t end = i;
        while (end < n && packable(deltas[end]) && runAt(end) < kMinRun) ++end;
        // The header counts differences, not bytes, so the reader can tell the padding half of an
        // odd stretch from a real difference.
        w.varint((uint64_t{end - i} << 1) | 1);
        for (size_t k = i; k < end; k += 2) {
            // Keeps the low four bits of the two's complement: 2 and -3 give 0x2 and 0xD, stored
            // as 0xD2.
            const int lo = deltas[k] & 0xf, hi = k + 1 < end ? deltas[k + 1] & 0xf : 0;
            w.u8(static_cast<uint8_t>(lo | (hi << 4)));
        }
        i = end;
    }
}

// Undoes writeChannel by adding the differences up again. The sum is held within lo and hi at
// every step, so the narrowing casts in the set callbacks lose nothing. On false, inputs may
// already be partly filled.
template <class Set>
bool readChannel(Reader& r, std::vector<TickInput>& inputs, int lo, int hi, Set set) {
    int value = 0;
    size_t i = 0;
    auto put = [&](int delta) {
        value += delta;
        if (value < lo || value > hi) return false;
        set(inputs[i++], value);
        return true;
    };
    while (i < inputs.size() && r.ok) {
        const uint64_t header = r.varint();
        const uint64_t n = header >> 1;
        // A token must cover at least one step and no more than are left, which keeps put inside
        // inputs.
        if (n == 0 || n > inputs.size() - i) return false;
        if (header & 1) {
            for (uint64_t k = 0; k < n; k += 2) {
                const uint8_t b = r.u8();
                // Restores the sign of a four-bit value: 0xD is 13, and 13 - 16 is -3.
                const int first = (b & 0xf) >= 8 ? (b & 0xf) - 16 : (b & 0xf);
                const int second = (b >> 4) >= 8 ? (b >> 4) - 16 : (b >> 4);
                if (!put(first) || (k + 1 < n && !put(second))) return false;
            }
        } else {
            const int64_t delta = r.signedVarint();
            // Two values within a channel's range differ by 255 at most, so this refuses no valid
            // step, and it keeps the cast and the sum within int.
            if (delta < -512 || delta > 512) return false;
            for (uint64_t k = 0; k < n; ++k)
                if (!put(static_cast<int>(delta))) return false;
        }
    }
    // The last steps may have been filled from the zeros of a failed read, so a full channel alone
    // is not enough.
    return r.ok;
}

// total += delta, when the sum lies within [min, max]; false (total unchanged) otherwise.
bool addWithin(int64_t& total, int64_t delta, int64_t min, int64_t max) {
    int64_t sum;
    if (__builtin_add_overflow(total, delta, &sum) || sum < min || sum > max) return false;
    total = sum;
    return true;
}

ReplayDecodeResult bad(const std::string& why) {
    ReplayDecodeResult r;
    r.status = ReplayDecodeResult::Status::Bad;
    r.error = why;
    return r;
}

}  // namespace

// The widely used reflected CRC-32, worked out bit by bit without a table.
uint32_t ReplayCodec::crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        c ^= data[i];
        // The subtraction gives all ones or zero, so the polynomial is applied just when the bit
        // shifted out is 1.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::vector<uint8_t> ReplayCodec::encode(const RunRecording& run) {
    Writer w;
    for (uint8_t m : kMagic) w.u8(m);
    // Stands directly behind the magic so that decode can refuse another layout before it reads
    // any further field.
    w.fixed(kFileVersion, 2);
    w.fixed(run.physicsFormat, 2);
    w.text(run.gameVersion);
    w.u8(static_cast<uint8_t>(run.track));
    w.u8(static_cast<uint8_t>(run.car));
    w.fixed(run.setupHash, 8);
    w.u8(static_cast<uint8_t>(run.driftAssist));
    w.u8(static_cast<uint8_t>((run.lockstep ? 1 : 0) | (run.finished ? 2 : 0) | (run.bot ? 4 : 0)));
    w.signedVarint(run.points);
    w.fixed(run.finalHash, 8);
    w.signedVarint(run.recordedAt);

    w.varint(run.inputs.size());
    writeChannel(w, run.inputs, [](const TickInput& t) { return int(t.steer); });
    writeChannel(w, run.inputs, [](const TickInput& t) { return int(t.throttle); });
    writeChannel(w, run.inputs, [](const TickInput& t) { return int(t.brake); });
    writeChannel(w, run.inputs, [](const TickInput& t) { return int(t.handbrake); });
    writeChannel(w, run.inputs, [](const TickInput& t) { return int(t.flags); });

    w.varint(run.checks.size());
    uint32_t prevTick = 0;
    int32_t prevPoints = 0;
    for (const StateCheck& c : run.checks) {
        w.varint(c.tick - prevTick);
        for (uint16_t f : c.fields) w.fixed(f, 2);
        // Widened first, since the difference of two 32-bit values may not fit in 32 bits.
        w.signedVarint(int64_t{c.points} - prevPoints);
        prevTick = c.tick;
        prevPoints = c.points;
    }

    // Positions as the change of their change (the car's speed changes slowly), the rotation as
    // its change.
    w.varint(run.poses.size());
    PoseSample prev;
    // decode sets the same start; if the two differed, the first pose and those built on it would
    // come back wrong.
    prev.qw = 0;
    int64_t change[7] = {};
    for (const PoseSample& p : run.poses) {
        const int64_t now[7] = {p.x, p.y, p.z, p.qx, p.qy, p.qz, p.qw};
        const int64_t before[7] = {prev.x, prev.y, prev.z, prev.qx, prev.qy, prev.qz, prev.qw};
        for (int k = 0; k < 7; ++k) {
            const int64_t d = now[k] - before[k];
            // From a start of 0, the values 100, 210, 320 are written as 100, 10, 0: steady motion
            // costs one byte per value.
            w.signedVarint(d - change[k]);
            change[k] = d;
        }
        prev = p;
    }

    // Taken last because it covers everything before it, the magic included.
    const uint32_t crc = crc32(w.out.data(), w.out.size());
    w.fixed(crc, 4);
    return w.out;
}

ReplayDecodeResult ReplayCodec::decode(const std::vector<uint8_t>& bytes) {
    // Twelve bytes leave room for magic and checksum, so the size subtractions below cannot wrap
    // around.
    if (bytes.size() < kMagic.size() + 8 ||
        !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return bad("not a replay of this game");
    const size_t body = bytes.size() - 4;
    Reader tail(bytes.data() + body, 4);
    // A match shows only that the bytes agree with their checksum; counts and ranges are still
    // tested below.
    if (crc32(bytes.data(), body) != static_cast<uint32_t>(tail.fixed(4)))
        return bad("damaged replay (checksum mismatch)");

    Reader r(bytes.data() + kMagic.size(), body - kMagic.size());
    ReplayDecodeResult out;
    RunRecording& run = out.run;
    const auto version = static_cast<uint16_t>(r.fixed(2));
    if (version != kFileVersion)
        return bad("replay file version " + std::to_string(version) + "; this game reads version " +
                   std::to_string(kFileVersion));
    run.physicsFormat = static_cast<uint16_t>(r.fixed(2));
    run.gameVersion = r.text();
    // The version is quoted in messages: a line break or a terminal escape in it would make one
    // refusal look like several lines, or like anything at all.
    if (!r.ok || !engine::isPrintable(run.gameVersion))
        return bad("damaged replay header (game version)");
    if (run.physicsFormat != vehicle::kPhysicsFormat) {
        // Only the physics format and the game version have been read into run here, so a caller
        // must look at status before using the rest.
        out.status = ReplayDecodeResult::Status::OtherPhysics;
        out.error = "recorded with physics format " + std::to_string(run.physicsFormat) + " (" +
                    run.gameVersion + "); this game plays format " +
                    std::to_string(vehicle::kPhysicsFormat) + " and cannot re-drive it";
        return out;
    }
    run.track = r.u8();
    run.car = r.u8();
    run.setupHash = r.fixed(8);
    run.driftAssist = r.u8();
    const uint8_t flags = r.u8();
    run.lockstep = flags & 1;
    run.finished = flags & 2;
    run.bot = flags & 4;
    run.points = static_cast<int32_t>(r.signedVarint());
    run.finalHash = r.fixed(8);
    run.recordedAt = r.signedVarint();
    // One test of ok serves the whole header. It is needed beside the ranges because a read that
    // ran out gives zeros, which would pass them.
    if (!r.ok || run.track > 6 || run.car > 7 || run.driftAssist > 2)
        return bad("damaged replay header");

    const uint64_t ticks = r.varint();
    // Tested before resize, so a damaged count cannot demand a huge allocation.
    if (!r.ok || ticks > kMaxTicks) return bad("damaged replay (tick count)");
    run.inputs.resize(ticks);
    // The channels carry no labels: only this order, the same as in encode, says which is which.
    const bool inputsOk =
        readChannel(r, run.inputs, -127, 127, [](TickInput& t, int v) { t.steer = int8_t(v); }) &&
        readChannel(r, run.inputs, 0, 255, [](TickInput& t, int v) { t.throttle = uint8_t(v); }) &&
        readChannel(r, run.inputs, 0, 255, [](TickInput& t, int v) { t.brake = uint8_t(v); }) &&
        readChannel(r, run.inputs, 0, 255, [](TickInput& t, int v) { t.handbrake = uint8_t(v); }) &&
        readChannel(r, run.inputs, 0, 3, [](TickInput& t, int v) { t.flags = uint8_t(v); });
    if (!inputsOk) return bad("damaged replay (inputs)");

    const uint64_t checks = r.varint();
    // Leaves room for one check at every tick from 0 up to and including ticks.
    if (!r.ok || checks > ticks + 1) return bad("damaged replay (state checks)");
    uint32_t tick = 0;
    int64_t points = 0;
    for (uint64_t i = 0; i < checks && r.ok; ++i) {
        StateCheck c;
        tick += static_cast<uint32_t>(r.varint());
        c.tick = tick;
        for (uint16_t& f : c.fields) f = static_cast<uint16_t>(r.fixed(2));
        // Summed in 64 bits, so the range can be tested before the value is narrowed to 32.
        if (!addWithin(points, r.signedVarint(), INT32_MIN, INT32_MAX) || c.tick > ticks)
            return bad("damaged replay (state checks)");
        c.points = static_cast<int32_t>(points);
        run.checks.push_back(c);
    }

    const uint64_t poses = r.varint();
    if (!r.ok || poses > ticks / RunRecording::kPoseEveryTicks + 2)
        return bad("damaged replay (path)");
    PoseSample prev;
    prev.qw = 0;
    int64_t change[7] = {};
    for (uint64_t i = 0; i < poses && r.ok; ++i) {
        // Each change is the difference of two fields, each pose's field lies in its type: a file
        // that says otherwise is damaged (and adding its numbers up could overflow).
        int64_t now[7] = {prev.x, prev.y, prev.z, prev.qx, prev.qy, prev.qz, prev.qw};
        for (int k = 0; k < 7; ++k) {
            // For a 16-bit rotation field the limits are -32768 to 32767 for the value and -65535
            // to 65535 for its change.
            const int64_t limit = k < 3 ? INT32_MAX : INT16_MAX;
            // The change must be updated before it is added to the value: 100, 10, 0 gives the
            // changes 100, 110, 110 and the values 100, 210, 320.
            if (!addWithin(change[k], r.signedVarint(), -2 * limit - 1, 2 * limit + 1) ||
                !addWithin(now[k], change[k], -limit - 1, limit))
                return bad("damaged replay (path)");
        }
        PoseSample p;
        p.x = static_cast<int32_t>(now[0]);
        p.y = static_cast<int32_t>(now[1]);
        p.z = static_cast<int32_t>(now[2]);
        p.qx = static_cast<int16_t>(now[3]);
        p.qy = static_cast<int16_t>(now[4]);
        p.qz = static_cast<int16_t>(now[5]);
        p.qw = static_cast<int16_t>(now[6]);
        run.poses.push_back(p);
        prev = p;
    }
    // Bytes left over mean that the counts and the content disagree.
    if (!r.ok || !r.atEnd()) return bad("damaged replay (path)");
    // A finished run ends with the check at the finish line; the points and the final hash the
    // header claims are that check's, so a header cannot claim what the run did not make (and
    // re-driving the run verifies the check itself).
    if (run.finished && (run.checks.empty() || run.checks.back().tick != ticks ||
                         run.checks.back().points != run.points ||
                         CarStateHash::combined(run.checks.back()) != run.finalHash))
        return bad("damaged replay header (points or final state differ from the run's end)");
    out.status = ReplayDecodeResult::Status::Ok;
    return out;
}

ReplayDecodeResult ReplayCodec::decodeFile(const std::string& path) {
    // A huge file, a pipe or a device is refused without reading it whole (or waiting on it).
    constexpr size_t kMaxBytes = size_t{8} << 20;
    engine::RegularFileRead read = engine::readRegularFile(path, kMaxBytes);
    if (read.status == engine::RegularFileRead::Status::Missing)
        return bad("cannot read " + engine::printable(path) + " (no such file)");
    // Other refusals, such as a file over the limit of 8388608 bytes, carry the file reader's own
    // message.
    if (read.status != engine::RegularFileRead::Status::Ok) return bad(read.error);
    return decode(std::vector<uint8_t>(read.bytes.begin(), read.bytes.end()));
}

}  // namespace game
