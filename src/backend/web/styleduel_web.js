// The browser side of the web backend (an emscripten JavaScript library): WebGL 2 drawing in batches,
// text on a 2D canvas with the game's font, pictures and sounds decoded by the browser, Web Audio, input
// from the page's canvas, animation frames, the data folder's copy in IndexedDB, fetch with the game's
// limits, SHA-256 (@noble/hashes, bundled at build time) and XML (DOMParser). web_calls.h lists what the
// C++ side calls; the C++ side answers through styleduel_web_frame and styleduel_web_fetched.

var StyleDuelWebLibrary = {
  $SD__deps: ['$FS'],
  $SD__postset: 'SD.start();',
  $SD: {
    DB_NAME: 'styleduel',
    STORE: 'files',
    DATA: '/data/',
    gl: null,
    program: null,
    vertexBuffer: null,
    textures: null, // id -> {tex, width, height}
    nextTexture: 1,
    pendingPictures: 0,
    fonts: [],           // id - 1 -> CSS family
    audio: null,
    clips: null,    // id -> {buffer, waiting: [channel...]}
    nextClip: 1,
    channels: [],
    pendingSounds: 0,
    events: [],
    db: null,
    // The data folder's copy in IndexedDB (storeChanges below).
    changed: null,     // files changed since the transaction under way began
    storing: null,     // the files of the transaction under way, or null
    refusal: '',       // why the browser refused the last transaction, until one is held again
    storeQueued: false, // a storeChanges waits for the end of the game's code in this task
    retryTimer: 0,
    RETRY_MS: 3000,
    fetches: null,  // id -> AbortController

    start: function() {
      SD.textures = new Map(); SD.clips = new Map(); SD.fetches = new Map();  // (a library's values are source text)
      SD.changed = new Set();
      addOnPreRun(SD.loadDataFolder);
      Module['styleduelPending'] = function() { return SD.pendingPictures + SD.pendingSounds + SD.unheld(); };
      Module['styleduelStorageRefusal'] = function() { return SD.refusal; };
    },

    canvas: function() { return Module['canvas'] || document.getElementById('canvas'); },

    // The data folder from IndexedDB into /data before main() runs.
    loadDataFolder: function() {
      try { FS.mkdir('/data'); } catch (e) {}
      if (typeof indexedDB === 'undefined') return;
      addRunDependency('styleduel-data');
      var done = function() { removeRunDependency('styleduel-data'); };
      var open = indexedDB.open(SD.DB_NAME, 1);
      open.onupgradeneeded = function() { open.result.createObjectStore(SD.STORE); };
      open.onerror = function() {
        SD.refused('the browser keeps no data for the game (' + SD.why(open.error) + ')');
        err('The browser keeps no data for the game (' + SD.why(open.error) + '): nothing will be saved');
        done();
      };
      open.onsuccess = function() {
        SD.db = open.result;
        var tx = SD.db.transaction(SD.STORE, 'readonly');
        var store = tx.objectStore(SD.STORE);
        var cursor = store.openCursor();
        cursor.onsuccess = function() {
          var c = cursor.result;
          if (!c) return;
          if (typeof c.key === 'string' && c.key.indexOf('/') < 0 && c.value instanceof Uint8Array)
            FS.writeFile(SD.DATA + c.key, c.value);
          c.continue();
        };
        tx.oncomplete = done;
        tx.onerror = tx.onabort = function() { err('The saved game could not be read from the browser: ' + tx.error); done(); };
      };
    },

    // Changes go to IndexedDB one transaction at a time, in the order the game made them; those made while
    // one is under way go together in the next, each file as it stands then. So the database always holds
    // the folder as it stood after one of the game's writes, never a later write without the earlier ones,
    // as a kill leaves the files on the desktop: whatever the game writes only after something else is
    // written (a claim's coins after its record, a purchase finished after its grant, a note removed after
    // the save that pays it) is held only once that is. A transaction the browser refuses (storage full) is
    // logged and tried again, with whatever changed since, until it is held; nothing later is held before.
    storeChanges: function() {
      if (SD.storing || !SD.changed.size || !SD.db) return;
      clearTimeout(SD.retryTimer);
      SD.retryTimer = 0;
      var names = Array.from(SD.changed);
      SD.changed.clear();
      SD.storing = names;
      var tx = null, thrown = null;
      try {
        tx = SD.db.transaction(SD.STORE, 'readwrite');
        tx.oncomplete = function() {
          SD.storing = null;
          if (SD.refusal) {
            out('The browser keeps the game\'s data again');
            SD.refused('');
          }
          SD.storeChanges();
        };
        tx.onabort = function() { SD.storeRefused(names, SD.why(tx.error || thrown)); };
        var store = tx.objectStore(SD.STORE);
        names.forEach(function(name) {
          var bytes = null;
          try { bytes = FS.readFile(SD.DATA + name); } catch (e) {}
          if (bytes) store.put(bytes, name);
          else store.delete(name);
        });
      } catch (e) {
        thrown = e;
        if (tx) try { tx.abort(); return; } catch (ignored) {}  // its onabort says why
        SD.storeRefused(names, SD.why(e));
      }
    },

    storeRefused: function(names, why) {
      SD.storing = null;
      names.forEach(function(name) { SD.changed.add(name); });
      if (why !== SD.refusal)
        err('The browser did not keep ' + names.join(', ') + ' (' + why + '): the game goes on with them and ' +
            'tries again; nothing it saves later is kept before they are');
      SD.refused(why);
      SD.retryTimer = setTimeout(SD.storeChanges, SD.RETRY_MS);
    },

    refused: function(why) {
      SD.refusal = why;
      if (Module['styleduelStorageRefused']) Module['styleduelStorageRefused'](why);
    },

    why: function(error) { return error ? (error.name || 'Error') + ': ' + error.message : 'aborted'; },

    unheld: function() { return SD.changed.size + (SD.storing ? SD.storing.length : 0); },

    texture: function(width, height, source) {
      var gl = SD.gl;
      var tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      if (source instanceof Uint8Array)
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, source);
      else
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      return tex;
    },

    outputPoint: function(clientX, clientY) {
      var canvas = SD.canvas();
      var r = canvas.getBoundingClientRect();
      return [(clientX - r.left) * canvas.width / Math.max(1, r.width), (clientY - r.top) * canvas.height / Math.max(1, r.height)];
    },

    listen: function() {
      var canvas = SD.canvas();
      var push = function(kind, x, y, id) { SD.events.push([kind, x, y, id]); };
      var resumeAudio = function() { if (SD.audio && SD.audio.state === 'suspended') SD.audio.resume(); };
      canvas.addEventListener('pointerdown', function(e) {
        resumeAudio();
        if (e.pointerType !== 'mouse' || e.button !== 0) return;
        canvas.setPointerCapture(e.pointerId);
        var p = SD.outputPoint(e.clientX, e.clientY); push(4, p[0], p[1], -1);
      });
      canvas.addEventListener('pointermove', function(e) {
        if (e.pointerType !== 'mouse' || !(e.buttons & 1)) return;
        var p = SD.outputPoint(e.clientX, e.clientY); push(5, p[0], p[1], -1);
      });
      canvas.addEventListener('pointerup', function(e) {
        if (e.pointerType !== 'mouse' || e.button !== 0) return;
        var p = SD.outputPoint(e.clientX, e.clientY); push(6, p[0], p[1], -1);
      });
      var touches = function(kind) {
        return function(e) {
          e.preventDefault();
          resumeAudio();
          for (var i = 0; i < e.changedTouches.length; ++i) {
            var t = e.changedTouches[i];
            var p = SD.outputPoint(t.clientX, t.clientY);
            push(kind, p[0], p[1], t.identifier & 0x3fffffff);
          }
        };
      };
      canvas.addEventListener('touchstart', touches(4), {passive: false});
      canvas.addEventListener('touchmove', touches(5), {passive: false});
      canvas.addEventListener('touchend', touches(6), {passive: false});
      canvas.addEventListener('touchcancel', touches(6), {passive: false});
      canvas.addEventListener('wheel', function(e) {
        e.preventDefault();
        var p = SD.outputPoint(e.clientX, e.clientY);
        var notch = e.deltaMode === 0 ? 100 : e.deltaMode === 1 ? 3 : 1;
        push(7, p[0], p[1], 0);
        push(7, -e.deltaX / notch, -e.deltaY / notch, 0);
      }, {passive: false});
      window.addEventListener('keydown', function(e) {
        resumeAudio();
        if (e.key === 'Escape' && !e.repeat) push(3, 0, 0, 0);
      });
      // The browser's back button: an entry of our own to step back from, put back each time.
      history.pushState({styleduel: true}, '');
      window.addEventListener('popstate', function() { push(3, 0, 0, 0); history.pushState({styleduel: true}, ''); });
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'visible') { push(2, 0, 0, 0); if (SD.wakeWanted) SD.requestWake(); }
      });
    },

    requestWake: function() {
      if (navigator.wakeLock) navigator.wakeLock.request('screen').catch(function() {});
    },

    sha256: function(bytes) {
      return StyleDuelHashes.sha256(bytes);
    },

    // Text on a canvas: lines broken at spaces (a word too long for a line at its characters) and at line
    // breaks, as the desktop's text engine breaks them.
    lines: function(ctx, text, wrap) {
      var out = [];
      text.split('\n').forEach(function(paragraph) {
        if (wrap <= 0) { out.push(paragraph); return; }
        var line = '';
        paragraph.split(' ').forEach(function(word, index) {
          var candidate = index === 0 ? word : line + ' ' + word;
          if (ctx.measureText(candidate).width <= wrap) { line = candidate; return; }
          if (index > 0) out.push(line);
          line = word;
          while (ctx.measureText(line).width > wrap && line.length > 1) {
            var cut = line.length - 1;
            while (cut > 1 && ctx.measureText(line.slice(0, cut)).width > wrap) --cut;
            out.push(line.slice(0, cut));
            line = line.slice(cut);
          }
        });
        out.push(line);
      });
      return out;
    },

    fontCss: function(font, size) { return size + 'px "' + SD.fonts[font - 1] + '"'; },

    metrics: function(ctx) {
      var m = ctx.measureText('Hg');
      var ascent = Math.ceil(m.fontBoundingBoxAscent || m.actualBoundingBoxAscent);
      var descent = Math.ceil(m.fontBoundingBoxDescent || m.actualBoundingBoxDescent);
      return {ascent: ascent, height: ascent + descent};
    },

    measureCanvas: function() {
      if (!SD.measure) SD.measure = document.createElement('canvas').getContext('2d');
      return SD.measure;
    },

    startChannel: function(channel) {
      var ch = SD.channels[channel];
      var clip = ch && SD.clips.get(ch.clip);
      if (!clip || !clip.buffer || ch.paused) return;
      var source = SD.audio.createBufferSource();
      source.buffer = clip.buffer;
      source.loop = ch.loop;
      source.connect(ch.gain);
      var offset = ch.offset % Math.max(clip.buffer.duration, 1e-6);
      source.onended = function() { if (ch.source === source && !ch.loop) { ch.source = null; ch.clip = 0; } };
      source.start(0, offset);
      ch.source = source;
      ch.startedAt = SD.audio.currentTime - offset;
    },

    stopChannel: function(ch) {
      if (ch.source) { ch.source.onended = null; try { ch.source.stop(); } catch (e) {} ch.source = null; }
    },

    fetchDone: function(id, kind, status, body, error) {
      if (!SD.fetches.has(id)) return;  // cancelled
      SD.fetches.delete(id);
      var bodyPtr = 0, length = 0;
      if (body && body.length) { length = body.length; bodyPtr = _malloc(length); HEAPU8.set(body, bodyPtr); }
      var errorPtr = 0;
      if (error) { var n = lengthBytesUTF8(error) + 1; errorPtr = _malloc(n); stringToUTF8(error, errorPtr, n); }
      Module['_styleduel_web_fetched'](id, kind, status, bodyPtr, length, errorPtr);
      if (bodyPtr) _free(bodyPtr);
      if (errorPtr) _free(errorPtr);
    },

    newString: function(text) {
      var n = lengthBytesUTF8(text) + 1;
      var p = _malloc(n);
      stringToUTF8(text, p, n);
      return p;
    },
  },

  // ---- drawing ----
  sdweb_gl_open__deps: ['$SD'],
  sdweb_gl_open: function() {
    var canvas = SD.canvas();
    var gl = canvas && canvas.getContext('webgl2', {alpha: false, antialias: false, depth: false, stencil: false,
                                                    premultipliedAlpha: false, preserveDrawingBuffer: true});
    if (!gl) return 0;
    SD.gl = gl;
    var compile = function(type, source) {
      var s = gl.createShader(type); gl.shaderSource(s, source); gl.compileShader(s); return s;
    };
    var program = gl.createProgram();
    gl.attachShader(program, compile(gl.VERTEX_SHADER,
      '#version 300 es\nin vec2 p; in vec2 uv; in vec4 c; uniform vec2 size; out vec2 vuv; out vec4 vc;\n' +
      'void main() { gl_Position = vec4(p.x / size.x * 2.0 - 1.0, 1.0 - p.y / size.y * 2.0, 0.0, 1.0); vuv = uv; vc = c; }'));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER,
      '#version 300 es\nprecision mediump float; in vec2 vuv; in vec4 vc; uniform sampler2D t; out vec4 o;\n' +
      'void main() { o = texture(t, vuv) * vc; }'));
    gl.bindAttribLocation(program, 0, 'p');
    gl.bindAttribLocation(program, 1, 'uv');
    gl.bindAttribLocation(program, 2, 'c');
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return 0;
    gl.useProgram(program);
    SD.program = program;
    SD.sizeUniform = gl.getUniformLocation(program, 'size');
    SD.vertexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, SD.vertexBuffer);
    var stride = 32;
    gl.enableVertexAttribArray(0); gl.vertexAttribPointer(0, 2, gl.FLOAT, false, stride, 0);
    gl.enableVertexAttribArray(1); gl.vertexAttribPointer(1, 2, gl.FLOAT, false, stride, 8);
    gl.enableVertexAttribArray(2); gl.vertexAttribPointer(2, 4, gl.FLOAT, false, stride, 16);
    var quads = 16384, indices = new Uint16Array(quads * 6);
    for (var q = 0; q < quads; ++q) indices.set([q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3], q * 6);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    gl.enable(gl.BLEND);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    SD.textures.set(0, {tex: SD.texture(1, 1, new Uint8Array([255, 255, 255, 255])), width: 1, height: 1});
    SD.listen();
    return 1;
  },

  sdweb_gl_output_size__deps: ['$SD'],
  sdweb_gl_output_size: function(width, height) {
    var canvas = SD.canvas();
    HEAP32[width >> 2] = canvas.width;
    HEAP32[height >> 2] = canvas.height;
  },

  sdweb_gl_begin__deps: ['$SD'],
  sdweb_gl_begin: function(r, g, b, a) {
    var gl = SD.gl, canvas = SD.canvas();
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.uniform2f(SD.sizeUniform, canvas.width, canvas.height);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(r, g, b, a);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },

  sdweb_gl_draw__deps: ['$SD'],
  sdweb_gl_draw: function(texture, vertices, quads) {
    var t = SD.textures.get(texture);
    if (!t || !t.tex) return;  // a picture still being decoded shows nothing yet
    var gl = SD.gl;
    gl.bindTexture(gl.TEXTURE_2D, t.tex);
    gl.bindBuffer(gl.ARRAY_BUFFER, SD.vertexBuffer);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + quads * 32), gl.STREAM_DRAW);
    gl.drawElements(gl.TRIANGLES, quads * 6, gl.UNSIGNED_SHORT, 0);
  },

  sdweb_gl_clip__deps: ['$SD'],
  sdweb_gl_clip: function(clipped, x, y, width, height) {
    var gl = SD.gl;
    if (!clipped) { gl.disable(gl.SCISSOR_TEST); return; }
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, SD.canvas().height - (y + height), Math.max(0, width), Math.max(0, height));
  },

  sdweb_gl_read__deps: ['$SD'],
  sdweb_gl_read: function(rgba, width, height) {
    var gl = SD.gl, row = width * 4;
    var pixels = new Uint8Array(row * height);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    for (var y = 0; y < height; ++y)  // WebGL reads bottom-up
      HEAPU8.set(pixels.subarray((height - 1 - y) * row, (height - y) * row), rgba + y * row);
  },

  sdweb_texture_pixels__deps: ['$SD'],
  sdweb_texture_pixels: function(width, height, rgba) {
    var id = SD.nextTexture++;
    SD.textures.set(id, {tex: SD.texture(width, height, HEAPU8.subarray(rgba, rgba + width * height * 4)), width: width, height: height});
    return id;
  },

  sdweb_texture_encoded__deps: ['$SD'],
  sdweb_texture_encoded: function(bytes, length) {
    if (typeof createImageBitmap === 'undefined') return 0;
    var id = SD.nextTexture++;
    var entry = {tex: null, width: 0, height: 0};
    SD.textures.set(id, entry);
    SD.pendingPictures++;
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'image/png'});
    createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'}).then(function(bitmap) {
      SD.pendingPictures--;
      if (SD.textures.get(id) !== entry) { bitmap.close(); return; }  // freed meanwhile
      entry.tex = SD.texture(bitmap.width, bitmap.height, bitmap);
      entry.width = bitmap.width; entry.height = bitmap.height;
      bitmap.close();
    }, function(e) {
      SD.pendingPictures--;
      err('A picture could not be decoded by the browser: ' + e);
    });
    return id;
  },

  sdweb_texture_free__deps: ['$SD'],
  sdweb_texture_free: function(id) {
    var t = SD.textures.get(id);
    if (!t || id === 0) return;
    if (t.tex) SD.gl.deleteTexture(t.tex);
    SD.textures.delete(id);
  },

  sdweb_png_encode__deps: ['$SD'],
  sdweb_png_encode: function(rgba, width, height, length) {
    var canvas = document.createElement('canvas');
    canvas.width = width; canvas.height = height;
    var ctx = canvas.getContext('2d');
    ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer), width, height), 0, 0);
    var url = canvas.toDataURL('image/png');
    var bytes = atob(url.slice(url.indexOf(',') + 1));
    var p = _malloc(bytes.length);
    for (var i = 0; i < bytes.length; ++i) HEAPU8[p + i] = bytes.charCodeAt(i);
    HEAP32[length >> 2] = bytes.length;
    return p;
  },

  // ---- text ----
  sdweb_font__deps: ['$SD'],
  sdweb_font: function(file) {
    var bytes;
    try { bytes = FS.readFile(UTF8ToString(file)); } catch (e) { return 0; }
    var family = 'styleduel-font-' + (SD.fonts.length + 1);
    var face;
    try { face = new FontFace(family, bytes); } catch (e) { return 0; }
    if (face.status === 'error') return 0;
    document.fonts.add(face);
    face.load().catch(function() {});
    SD.fonts.push(family);
    return SD.fonts.length;
  },

  sdweb_text_line_height__deps: ['$SD'],
  sdweb_text_line_height: function(font, size) {
    var ctx = SD.measureCanvas();
    ctx.font = SD.fontCss(font, size);
    return SD.metrics(ctx).height;
  },

  sdweb_text_measure__deps: ['$SD'],
  sdweb_text_measure: function(font, size, text, width, height) {
    var ctx = SD.measureCanvas();
    ctx.font = SD.fontCss(font, size);
    HEAP32[width >> 2] = Math.ceil(ctx.measureText(UTF8ToString(text)).width);
    HEAP32[height >> 2] = SD.metrics(ctx).height;
  },

  sdweb_text_render__deps: ['$SD'],
  sdweb_text_render: function(font, size, rgba, text, wrap, align, width, height) {
    var ctx = SD.measureCanvas();
    ctx.font = SD.fontCss(font, size);
    var lines = SD.lines(ctx, UTF8ToString(text), wrap);
    var m = SD.metrics(ctx);
    var w = 1;
    lines.forEach(function(line) { w = Math.max(w, Math.ceil(ctx.measureText(line).width)); });
    var h = Math.max(1, m.height * lines.length);
    var canvas = document.createElement('canvas');
    canvas.width = w; canvas.height = h;
    var c = canvas.getContext('2d');
    c.font = SD.fontCss(font, size);
    c.textBaseline = 'alphabetic';
    c.fillStyle = 'rgba(' + ((rgba >>> 24) & 255) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' + ((rgba & 255) / 255) + ')';
    lines.forEach(function(line, i) {
      var lw = c.measureText(line).width;
      var x = align === 1 ? (w - lw) / 2 : align === 2 ? w - lw : 0;
      c.fillText(line, x, i * m.height + m.ascent);
    });
    var id = SD.nextTexture++;
    SD.textures.set(id, {tex: SD.texture(w, h, canvas), width: w, height: h});
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return id;
  },

  // ---- sound ----
  sdweb_audio_open__deps: ['$SD'],
  sdweb_audio_open: function(channels) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    SD.audio = new Context();
    SD.master = SD.audio.createGain();
    SD.master.connect(SD.audio.destination);
    for (var i = 0; i < channels; ++i) {
      var gain = SD.audio.createGain();
      gain.connect(SD.master);
      SD.channels.push({gain: gain, clip: 0, loop: false, source: null, offset: 0, startedAt: 0, paused: false});
    }
    return 1;
  },

  sdweb_audio_decode__deps: ['$SD'],
  sdweb_audio_decode: function(bytes, length) {
    var id = SD.nextClip++;
    var clip = {buffer: null};
    SD.clips.set(id, clip);
    SD.pendingSounds++;
    SD.audio.decodeAudioData(HEAPU8.slice(bytes, bytes + length).buffer).then(function(buffer) {
      SD.pendingSounds--;
      clip.buffer = buffer;
      SD.channels.forEach(function(ch, channel) { if (ch.clip === id && !ch.source) SD.startChannel(channel); });
    }, function(e) {
      SD.pendingSounds--;
      err('A sound could not be decoded by the browser: ' + e);
    });
    return id;
  },

  sdweb_audio_free__deps: ['$SD'],
  sdweb_audio_free: function(id) { SD.clips.delete(id); },

  sdweb_audio_play__deps: ['$SD'],
  sdweb_audio_play: function(channel, clip, loop) {
    var ch = SD.channels[channel];
    if (!ch || !SD.clips.has(clip)) return 0;
    SD.stopChannel(ch);
    ch.clip = clip; ch.loop = !!loop; ch.offset = 0; ch.paused = false;
    SD.startChannel(channel);  // now, or once the clip is decoded
    return 1;
  },

  sdweb_audio_halt__deps: ['$SD'],
  sdweb_audio_halt: function(channel) {
    var ch = SD.channels[channel];
    if (!ch) return;
    SD.stopChannel(ch);
    ch.clip = 0; ch.paused = false;
  },

  sdweb_audio_volume__deps: ['$SD'],
  sdweb_audio_volume: function(channel, volume) {
    var ch = SD.channels[channel];
    if (ch) ch.gain.gain.value = Math.min(1, Math.max(0, volume));
  },

  sdweb_audio_master__deps: ['$SD'],
  sdweb_audio_master: function(volume) { SD.master.gain.value = Math.min(1, Math.max(0, volume)); },

  sdweb_audio_pause__deps: ['$SD'],
  sdweb_audio_pause: function(channel) {
    var ch = SD.channels[channel];
    if (!ch || !ch.clip || ch.paused) return;
    if (ch.source) ch.offset = SD.audio.currentTime - ch.startedAt;
    SD.stopChannel(ch);
    ch.paused = true;
  },

  sdweb_audio_pause_all__deps: ['$SD', 'sdweb_audio_pause'],
  sdweb_audio_pause_all: function() { SD.channels.forEach(function(ch, channel) { _sdweb_audio_pause(channel); }); },

  sdweb_audio_resume_all__deps: ['$SD'],
  sdweb_audio_resume_all: function() {
    SD.channels.forEach(function(ch, channel) {
      if (!ch.paused) return;
      ch.paused = false;
      SD.startChannel(channel);
    });
  },

  sdweb_audio_playing__deps: ['$SD'],
  sdweb_audio_playing: function(channel) { var ch = SD.channels[channel]; return ch && ch.clip ? 1 : 0; },

  // ---- the page ----
  sdweb_next_event__deps: ['$SD'],
  sdweb_next_event: function(x, y, pointer) {
    var e = SD.events.shift();
    if (!e) return 0;
    HEAPF32[x >> 2] = e[1];
    HEAPF32[y >> 2] = e[2];
    HEAP32[pointer >> 2] = e[3];
    return e[0];
  },

  sdweb_run_frames__deps: ['$SD'],
  sdweb_run_frames: function() {
    var last = performance.now(), first = true;
    var tick = function(now) {
      var seconds = Math.max(0, (now - last) / 1000);
      last = now;
      var more = Module['_styleduel_web_frame'](seconds);
      if (more && first) { first = false; if (Module['styleduelFirstFrame']) Module['styleduelFirstFrame'](); }
      if (more) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  },

  sdweb_quit__deps: ['$SD'],
  sdweb_quit: function() {
    if (SD.audio) SD.audio.suspend();
    if (Module['styleduelQuit']) { Module['styleduelQuit'](); return; }
    document.body.textContent = '';
    var again = document.createElement('button');
    again.textContent = 'Play again';
    again.onclick = function() { location.reload(); };
    document.body.appendChild(again);
  },

  sdweb_open_link: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  },

  sdweb_keep_awake__deps: ['$SD'],
  sdweb_keep_awake: function() { SD.wakeWanted = true; SD.requestWake(); },

  // ---- the data folder's copy ----
  sdweb_store_file__deps: ['$SD'],
  sdweb_store_file: function(path) {
    var file = UTF8ToString(path);
    if (file.indexOf(SD.DATA) !== 0) return;
    SD.changed.add(file.slice(SD.DATA.length));
    // Once the game's code in this task has run: one operation may change two files (a damaged file renamed
    // aside), and they reach the database together.
    if (SD.storeQueued) return;
    SD.storeQueued = true;
    Promise.resolve().then(function() {
      SD.storeQueued = false;
      SD.storeChanges();
    });
  },

  // ---- web requests ----
  sdweb_fetch__deps: ['$SD'],
  sdweb_fetch: function(id, urlPtr, connectMs, totalMs, maxBytes) {
    var url = UTF8ToString(urlPtr);
    var control = new AbortController();
    SD.fetches.set(id, control);
    var timedOut = '', answered = false;
    var total = setTimeout(function() { timedOut = 'the transfer took longer than ' + totalMs + ' ms'; control.abort(); }, totalMs);
    var connect = setTimeout(function() { if (!answered) { timedOut = 'no answer within ' + connectMs + ' ms'; control.abort(); } }, connectMs);
    var end = function(kind, status, body, error) { clearTimeout(total); clearTimeout(connect); SD.fetchDone(id, kind, status, body, error); };
    fetch(url, {signal: control.signal, redirect: 'follow', credentials: 'omit', cache: 'no-store'}).then(function(response) {
      answered = true;
      var declared = Number(response.headers.get('Content-Length'));
      if (declared > maxBytes) { control.abort(); end(2, response.status, null, ''); return; }
      var reader = response.body.getReader(), chunks = [], size = 0;
      var pump = function() {
        return reader.read().then(function(part) {
          if (part.done) {
            var body = new Uint8Array(size), at = 0;
            chunks.forEach(function(c) { body.set(c, at); at += c.length; });
            end(0, response.status, body, '');
            return;
          }
          size += part.value.length;
          if (size > maxBytes) { control.abort(); end(2, response.status, null, ''); return; }
          chunks.push(part.value);
          return pump();
        });
      };
      return pump();
    }).catch(function(e) {
      end(1, 0, null, timedOut || ('the transfer failed: ' + (e && e.message ? e.message : e)));
    });
  },

  sdweb_fetch_cancel__deps: ['$SD'],
  sdweb_fetch_cancel: function(id) {
    var control = SD.fetches.get(id);
    SD.fetches.delete(id);
    if (control) control.abort();
  },

  sdweb_refused_address: function(urlPtr, why, capacity) {
    var url = UTF8ToString(urlPtr), reason = '', parsed = null;
    try { parsed = new URL(url); } catch (e) { reason = 'not a web address'; }
    if (parsed && parsed.protocol !== 'http:' && parsed.protocol !== 'https:') reason = 'only http and https addresses are fetched';
    else if (parsed && (parsed.hostname === 'invalid' || /\.invalid$/.test(parsed.hostname)))
      reason = 'not looked up: ' + parsed.hostname + ' is a reserved name that never resolves';
    stringToUTF8(reason, why, capacity);
  },

  // ---- documents ----
  sdweb_sha256__deps: ['$SD'],
  sdweb_sha256: function(bytes, length, digest) {
    HEAPU8.set(SD.sha256(HEAPU8.subarray(bytes, bytes + length)), digest);
  },

  sdweb_xml__deps: ['$SD'],
  sdweb_xml: function(text, length, depth) {
    var source = UTF8ToString(text, length);
    var doc = new DOMParser().parseFromString(source, 'application/xml');
    var error = doc.getElementsByTagName('parsererror');
    if (error.length) return SD.newString(JSON.stringify({problem: (error[0].textContent || 'not well-formed').trim().split('\n')[0]}));
    var convert = function(element, levels) {
      var children = [];
      if (levels > 0)
        for (var c = element.firstElementChild; c; c = c.nextElementSibling) children.push(convert(c, levels - 1));
      return {name: element.nodeName, text: element.textContent, children: children};
    };
    var last = doc.lastChild;
    return SD.newString(JSON.stringify(last && last.nodeType === 1 ? {root: convert(last, depth)} : {}));
  },
};

autoAddDeps(StyleDuelWebLibrary, '$SD');
mergeInto(LibraryManager.library, StyleDuelWebLibrary);
