/*
 * Encodes an interleaved float Sound as an Ogg Vorbis file with libvorbis and libogg. The encoder
 * is set up for variable bitrate at the given quality before the file is opened, then a title
 * comment, the analysis state and block, and an Ogg stream with a fixed serial are prepared. The
 * three header packets go out first on their own pages. Audio is then fed in chunks of up to 4096
 * frames, and each finished block is analysed, packed and paged out. The result is true only if
 * every page write and the final close succeed.
 */
#include "ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// A page is its header bytes followed by its body bytes; this is true only when both writes are
// complete.
bool WritePage(std::FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}
}  // namespace

bool WriteOggVorbis(const std::string& path, const Sound& sound, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // A nonzero result means the encoder refused this rate, channel count or quality, so no file is
  // created.
  if (vorbis_encode_init_vbr(&vi, sound.channels, sound.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "Rattlebang Express");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x5A1BB0);  // fixed serial: the same file every run

  bool ok = true;
  ogg_page og;
  ogg_packet op;
  {
    ogg_packet header, comments, codebooks;
    // Flushing after the three headers makes the audio data start on a fresh page, which is the
    // layout Ogg Vorbis streams expect.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &og)) ok = ok && WritePage(f, og);
  }

  const size_t frames = sound.frames();
  const size_t chunk = 4096;
  bool eos = false;
  for (size_t pos = 0; !eos;) {
    // n drops to 0 once every frame has been fed. For example, 10000 frames go in as 4096, 4096
    // and 1808, and then 0 signals the end.
    const size_t n = pos < frames ? std::min(chunk, frames - pos) : 0;
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < sound.channels; ++c) buf[c][i] = sound.samples[(pos + i) * sound.channels + c];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);  // end of stream
    }
    // Drains every block the analyser has ready. The page carrying the end-of-stream flag sets
    // eos, which ends the outer loop.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          ok = ok && WritePage(f, og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // If the end call produced no flagged page, the remaining pages are flushed and the loop ends
    // anyway, so it cannot spin.
    if (n == 0 && !eos) {
      while (ogg_stream_flush(&os, &og)) {
        ok = ok && WritePage(f, og);
        if (ogg_page_eos(&og)) eos = true;
      }
      eos = true;
    }
  }

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // The close result counts, so a failed final flush reports failure.
  return std::fclose(f) == 0 && ok;
}
