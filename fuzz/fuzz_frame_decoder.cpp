// Feeds arbitrary byte streams, as a line or a peer could send them, to the link library's frame
// decoder. Every frame it hands out must hold a type and a payload within the limits; a good
// frame, framed again, must decode to itself.
#include "FrameDecoder.h"
#include "Framing.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    kabix::FrameDecoder decoder;
    decoder.Feed(std::span<const std::uint8_t>(bytes, size), [](kabix::FrameDecoder::Result result,
                                                                const kabix::Frame& frame) {
        if (result != kabix::FrameDecoder::Result::Frame)
            return;
        if (!kabix::IsKnownFrameType(static_cast<std::uint8_t>(frame.type)) ||
            frame.payload.size() > kabix::FrameDecoder::kMaxContent ||
            (frame.type == kabix::FrameType::Data &&
             (frame.payload.empty() || frame.payload.size() > kabix::kMaxDataLength)))
            std::abort();
        if (frame.type == kabix::FrameType::ConnectReq) {
            kabix::ConnectRequest request;
            kabix::DecodeConnectRequest(frame.payload, request);
        }
        kabix::FrameDecoder again;
        int frames = 0;
        again.Feed(kabix::EncodeFrame(frame.type, frame.payload),
                   [&](kabix::FrameDecoder::Result r, const kabix::Frame& f) {
                       frames += r == kabix::FrameDecoder::Result::Frame && f.type == frame.type &&
                                         f.payload == frame.payload
                                     ? 1
                                     : 100;
                   });
        if (frames != 1)
            std::abort();
    });
    return 0;
}
