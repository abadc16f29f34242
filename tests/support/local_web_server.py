#!/usr/bin/env python3
"""A web server on 127.0.0.1 for the tests of the game's remote content (feed, icons).

Serves the files of --root, and under /hostile/<case>/... (whatever follows the case) the misbehaving
answers the game must survive; /moved/<path> redirects once to /<path>, /delayed/<seconds>/<path> serves
/<path> after a pause. Prints the port it listens on as its first line, then serves until
killed. GET /_requests answers the paths asked for so far (a JSON list), in arrival order, with the
time each arrived.
"""
import argparse
import json
import os
import struct
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote

HUGE = 50 * 1024 * 1024
CHUNK = b"x" * 65536


def png_header(width, height):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    chunk = struct.pack(">I", len(ihdr)) + b"IHDR" + ihdr + struct.pack(">I", zlib.crc32(b"IHDR" + ihdr))
    return b"\x89PNG\r\n\x1a\n" + chunk + b"\x00" * 64


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    requests = []
    lock = threading.Lock()
    root = "."

    def log_message(self, *args):
        pass

    def send_response(self, code, message=None):
        super().send_response(code, message)
        # The browser version of the game asks from a page on another port of 127.0.0.1.
        self.send_header("Access-Control-Allow-Origin", "*")

    def answer(self, status, body=b"", kind="application/octet-stream", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def stream(self, length=None, pace=None, total=HUGE):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if length is not None:
            self.send_header("Content-Length", str(length))
        else:
            self.send_header("Connection", "close")
        self.end_headers()
        sent = 0
        try:
            while sent < total:
                piece = b"{" if pace else CHUNK
                self.wfile.write(piece)
                self.wfile.flush()
                sent += len(piece)
                if pace:
                    time.sleep(pace)
        except OSError:
            pass
        self.close_connection = True

    def hostile(self, case):
        if case == "hang":
            time.sleep(120)
            self.close_connection = True
        elif case in ("404", "500"):
            self.answer(int(case), b"<html>error</html>", "text/html")
        elif case == "loop":
            self.answer(302, headers=[("Location", self.path)])
        elif case == "to-file":
            self.answer(302, headers=[("Location", "file:///etc/hostname")])
        elif case == "garbage":
            self.answer(200, bytes((i * 37 + 11) % 256 for i in range(4096)))
        elif case == "huge":
            self.stream(length=HUGE)
        elif case == "huge-unannounced":
            self.stream()
        elif case == "trickle":
            self.stream(length=1000, pace=1.0, total=1000)
        elif case == "notpng":
            self.answer(200, b"this is not a picture at all", "image/png")
        elif case == "bigpng":
            self.answer(200, png_header(30000, 30000), "image/png")
        elif case == "brokenpng":
            # a small picture by its header whose pixel data is not there: the decoder fails
            self.answer(200, png_header(4, 4), "image/png")
        elif case == "hugeredirect":
            self.answer(302, headers=[("Location", "/" + "r" * (300 * 1024))])
        elif case == "hugeheader":
            self.answer(200, b"{}", "application/json", headers=[("X-Filler", "h" * (300 * 1024))])
        else:
            self.answer(400, b"unknown case")

    def do_GET(self):
        with Handler.lock:
            Handler.requests.append({"path": self.path, "time": time.monotonic()})
        parts = self.path.split("?")[0].split("/")
        if self.path == "/_requests":
            with Handler.lock:
                body = json.dumps(Handler.requests).encode()
            return self.answer(200, body, "application/json")
        if len(parts) > 2 and parts[1] == "hostile":
            return self.hostile(parts[2])
        if len(parts) > 3 and parts[1] == "delayed":
            # /delayed/<seconds>/<rest>: /<rest>, after a pause
            time.sleep(float(parts[2]))
            parts = [""] + parts[3:]
            self.path = "/".join(parts)
        elif len(parts) > 3 and parts[1] == "moved":
            # /moved/<rest>: one redirect to /<rest>
            return self.answer(302, headers=[("Location", "/" + "/".join(parts[2:]))])
        relative = os.path.normpath(unquote(self.path.split("?")[0]).lstrip("/"))
        if relative.startswith("..") or os.path.isabs(relative):
            return self.answer(403)
        local = os.path.join(Handler.root, relative)
        if not os.path.isfile(local):
            return self.answer(404, b"not found", "text/plain")
        with open(local, "rb") as f:
            self.answer(200, f.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    Handler.root = args.root
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
