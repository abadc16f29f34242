// The browser side of the web backend: the functions of styleduel_web.js (WebGL, canvas text, Web Audio,
// IndexedDB, fetch, the page) that the backend's C++ calls. Ids name objects that live on the JavaScript
// side (textures, fonts, sound clips, transfers); 0 is none.
#pragma once

#include <cstdint>

extern "C" {
// Drawing on the page's canvas with WebGL 2.
int sdweb_gl_open();
void sdweb_gl_output_size(int* width, int* height);
void sdweb_gl_begin(float r, float g, float b, float a);
// `quads` quads of four vertices (x, y, u, v, r, g, b, a each, in output pixels), with the texture.
void sdweb_gl_draw(int texture, const float* vertices, int quads);
void sdweb_gl_clip(int clipped, int x, int y, int width, int height);
void sdweb_gl_read(std::uint8_t* rgba, int width, int height);
int sdweb_texture_pixels(int width, int height, const std::uint8_t* rgba);
// Decoded by the browser in the background; drawn once its pixels are there.
int sdweb_texture_encoded(const std::uint8_t* bytes, int length);
void sdweb_texture_free(int texture);
// The frame as PNG bytes (malloc'd, the caller frees them); null when it cannot be encoded.
std::uint8_t* sdweb_png_encode(const std::uint8_t* rgba, int width, int height, int* length);

// Text on a canvas with a font file of the data packaged with the game.
int sdweb_font(const char* file);
int sdweb_text_render(int font, int pointSize, unsigned rgba, const char* text, int wrapWidth, int align, int* width,
                      int* height);
void sdweb_text_measure(int font, int pointSize, const char* text, int* width, int* height);
int sdweb_text_line_height(int font, int pointSize);

// Web Audio.
int sdweb_audio_open(int channels);
int sdweb_audio_decode(const std::uint8_t* bytes, int length);
void sdweb_audio_free(int clip);
int sdweb_audio_play(int channel, int clip, int loop);
void sdweb_audio_halt(int channel);
void sdweb_audio_volume(int channel, float volume);
void sdweb_audio_master(float volume);
void sdweb_audio_pause(int channel);
void sdweb_audio_pause_all();
void sdweb_audio_resume_all();
int sdweb_audio_playing(int channel);

// The page: input queued since the last call (kind 0 when none is left), frames, links, the wake lock.
int sdweb_next_event(float* x, float* y, int* pointer);
void sdweb_run_frames();
void sdweb_quit();
int sdweb_open_link(const char* url);
void sdweb_keep_awake();

// The data folder's copy in IndexedDB: the file's content now (or its absence) is stored.
void sdweb_store_file(const char* path);

// fetch; its end calls styleduel_web_fetched.
void sdweb_fetch(int id, const char* url, int connectTimeoutMs, int totalTimeoutMs, int maxBytes);
void sdweb_fetch_cancel(int id);
// Why the address is not fetched ("" when it may be), written into `why` (at most `capacity` bytes).
void sdweb_refused_address(const char* url, char* why, int capacity);

void sdweb_sha256(const std::uint8_t* bytes, int length, std::uint8_t* digest);
// The document as JSON ({"problem"} or {"root": {"name","text","children"}}), malloc'd; the caller frees it.
char* sdweb_xml(const char* text, int length, int depth);
}
