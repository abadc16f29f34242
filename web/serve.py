#!/usr/bin/env python3
"""Serves the staged browser version of the game (one folder, see stage_page.py) over HTTP.

Only files inside --root are served, never a folder listing, never through a link that leaves it; GET and
HEAD only. Each file goes out with its type (application/wasm for the game's code), its gzip copy when the
browser accepts one, and `no-cache` with a validator, so a browser asks again each visit and a new build
is seen at once while an unchanged file costs one small answer. Listens on 127.0.0.1 unless --host says
otherwise (0.0.0.0: every address of this machine, for a phone on the same network); --port 0 takes a free
port. The first line printed is the address.
"""
import argparse
import email.utils
import os
import socket
import sys
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}
MAX_PATH = 1024


class GameFiles(BaseHTTPRequestHandler):
    server_version = "StyleDuelServer"
    sys_version = ""
    protocol_version = "HTTP/1.1"
    root: Path = Path(".")
    quiet = False

    def log_message(self, format, *args):
        if not self.quiet:
            sys.stderr.write(f"serve: {self.address_string()} {format % args}\n")

    def refuse(self, status):
        body = f"{status.value} {status.phrase}\n".encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def local_file(self):
        """The file the request names inside the root, or None."""
        if len(self.path) > MAX_PATH:
            return None
        path = unquote(urlsplit(self.path).path)
        if "\0" in path or "\\" in path:
            return None
        parts = [p for p in path.split("/") if p]
        if any(p in (".", "..") or p.startswith(".") for p in parts):
            return None
        local = self.root.joinpath(*parts) if parts else self.root
        if local.is_dir():
            local = local / "index.html"
        try:
            resolved = local.resolve(strict=True)
        except (OSError, RuntimeError):
            return None
        if self.root not in resolved.parents or not resolved.is_file():
            return None
        return resolved

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        local = self.local_file()
        if local is None:
            return self.refuse(HTTPStatus.NOT_FOUND)
        kind = TYPES.get(local.suffix, "application/octet-stream")
        sent = local
        encoding = None
        zipped = local.with_name(local.name + ".gz")
        if "gzip" in self.headers.get("Accept-Encoding", "") and zipped.is_file() and local.suffix != ".gz":
            sent, encoding = zipped, "gzip"
        info = sent.stat()
        tag = f'"{info.st_mtime_ns:x}-{info.st_size:x}{"-gz" if encoding else ""}"'
        modified = email.utils.formatdate(info.st_mtime, usegmt=True)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(HTTPStatus.NOT_MODIFIED)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Content-Length", "0")
            return self.end_headers()
        self.send_response(HTTPStatus.OK)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(info.st_size))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if self.command == "HEAD":
            return
        with open(sent, "rb") as f:
            try:
                while chunk := f.read(256 * 1024):
                    self.wfile.write(chunk)
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True

    def do_POST(self):
        self.refuse(HTTPStatus.METHOD_NOT_ALLOWED)

    do_PUT = do_DELETE = do_PATCH = do_OPTIONS = do_POST


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, host, port):
        self.address_family = socket.AF_INET6 if ":" in host else socket.AF_INET
        super().__init__((host, port), GameFiles)


def address_text(host, port):
    shown = "127.0.0.1" if host in ("0.0.0.0", "") else host
    shown = f"[{shown}]" if ":" in shown else shown
    return f"http://{shown}:{port}/"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the staged folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    root = Path(args.root).resolve()
    if not (root / "index.html").is_file():
        print(f"serve: no staged page in {root}", file=sys.stderr)
        return 2
    GameFiles.root = root
    GameFiles.quiet = args.quiet
    try:
        server = Server(args.host, args.port)
    except OSError as error:
        print(f"serve: cannot listen on {args.host}:{args.port}: {error.strerror}", file=sys.stderr)
        return 1
    port = server.server_address[1]
    print(address_text(args.host, port), flush=True)
    if args.host in ("0.0.0.0", "::"):
        print(f"serve: listening on every address of this machine; on a phone on the same network open "
              f"http://<this machine's address>:{port}/", file=sys.stderr, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
