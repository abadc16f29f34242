/* A stand-in for the game, built with emscripten for the page's own tests (tests/web/page.test.mjs,
 * offline.test.mjs): it has the game's shape as the page sees it — the file package, the command line from
 * the address, a WebGL 2 canvas, a frame loop that tells the page its first frame, and the driver's export —
 * and nothing else, so the page is tested whether or not the browser version of the game is built. */
#include <emscripten.h>
#include <emscripten/html5.h>
#include <GLES3/gl3.h>
#include <stdio.h>
#include <string.h>

static int frames = 0;
static char packaged[64] = "";
static char command_line[512] = "";
static char answer[1024];

static void draw(void) {
    glClearColor(0.9f, 0.6f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ++frames;
}

static void frame(void) {
    draw();
    if (frames == 1) EM_ASM({ if (Module.styleduelFirstFrame) Module.styleduelFirstFrame(); });
}

/* {"cmd":"step"} draws a frame; {"cmd":"probe"} tells what the page gave: its command line, the packaged
 * file, the canvas's size in pixels. */
EMSCRIPTEN_KEEPALIVE const char* styleduel_drive(const char* line) {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    if (strstr(line, "\"step\"")) {
        draw();
        snprintf(answer, sizeof answer, "{\"ok\":true,\"frame\":%d,\"scene\":\"Probe\"}", frames);
    } else if (strstr(line, "\"probe\"")) {
        snprintf(answer, sizeof answer, "{\"ok\":true,\"arguments\":\"%s\",\"packaged\":\"%s\",\"pixels\":[%d,%d]}",
                 command_line, packaged, width, height);
    } else {
        snprintf(answer, sizeof answer, "{\"ok\":false,\"error\":\"unknown command\"}");
    }
    return answer;
}

int main(int argc, char** argv) {
    FILE* file = fopen("/assets/probe.txt", "r");
    if (file) {
        size_t n = fread(packaged, 1, sizeof packaged - 1, file);
        packaged[n] = '\0';
        packaged[strcspn(packaged, "\r\n\"\\")] = '\0';
        fclose(file);
    }
    int driven = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--drive") == 0) driven = 1;
        if (strpbrk(argv[i], "\"\\")) continue;  /* the answer is JSON */
        if (strlen(command_line) + strlen(argv[i]) + 2 < sizeof command_line) {
            if (command_line[0]) strcat(command_line, " ");
            strcat(command_line, argv[i]);
        }
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.preserveDrawingBuffer = 1;
    emscripten_webgl_make_context_current(emscripten_webgl_create_context("#canvas", &attributes));
    printf("probe started with: %s\n", command_line);
    if (!driven) emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
