#!/usr/bin/env python3
"""The page server (web/serve.py) on a folder of the test's own: it serves the files inside the folder with
their types and gzip copies, answers a repeat visit with 304, and serves nothing outside the folder, no
dot file, no listing and no other method than GET and HEAD."""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SERVER = Path(__file__).resolve().parents[2] / "web" / "serve.py"


class PageServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="styleduel-serve-")
        top = Path(cls.scratch.name)
        (top / "secret.txt").write_text("outside the site")
        root = top / "site"
        (root / "sub").mkdir(parents=True)
        (root / "index.html").write_text("<!doctype html><title>page</title>")
        (root / "game.wasm").write_bytes(b"\0asm" + bytes(4000))
        (root / "game.wasm.gz").write_bytes(gzip.compress(b"\0asm" + bytes(4000)))
        (root / "manifest.webmanifest").write_text("{}")
        (root / "sub" / "index.html").write_text("sub page")
        (root / ".stage.json").write_text("{}")
        os.symlink(top / "secret.txt", root / "link.txt")
        cls.server = subprocess.Popen([sys.executable, str(SERVER), "--root", str(root), "--port", "0", "--quiet"],
                                      stdout=subprocess.PIPE, text=True)
        cls.address = cls.server.stdout.readline().strip()
        cls.port = int(cls.address.rsplit(":", 1)[1].strip("/"))

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.scratch.cleanup()

    def ask(self, path, method="GET", headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        connection.putrequest(method, path, skip_accept_encoding=True)
        for name, value in (headers or {}).items():
            connection.putheader(name, value)
        connection.endheaders()
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_prints_its_address_on_the_loopback(self):
        self.assertEqual(self.address, f"http://127.0.0.1:{self.port}/")

    def test_files_go_out_with_their_types(self):
        cases = [("/", "text/html; charset=utf-8"), ("/index.html", "text/html; charset=utf-8"),
                 ("/game.wasm", "application/wasm"), ("/manifest.webmanifest", "application/manifest+json"),
                 ("/game.wasm?v=123", "application/wasm"), ("/sub/", "text/html; charset=utf-8")]
        for path, kind in cases:
            with self.subTest(path=path):
                response, _ = self.ask(path)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Cache-Control"), "no-cache")

    def test_the_gzip_copy_only_to_a_browser_that_takes_it(self):
        plain, body = self.ask("/game.wasm")
        self.assertIsNone(plain.getheader("Content-Encoding"))
        self.assertEqual(len(body), 4004)
        zipped, body = self.ask("/game.wasm", headers={"Accept-Encoding": "gzip, deflate"})
        self.assertEqual(zipped.getheader("Content-Encoding"), "gzip")
        self.assertEqual(gzip.decompress(body), b"\0asm" + bytes(4000))
        self.assertNotEqual(plain.getheader("ETag"), zipped.getheader("ETag"))

    def test_a_repeat_visit_is_answered_not_modified(self):
        first, _ = self.ask("/index.html")
        again, body = self.ask("/index.html", headers={"If-None-Match": first.getheader("ETag")})
        self.assertEqual(again.status, 304)
        self.assertEqual(body, b"")

    def test_head_answers_without_a_body(self):
        response, body = self.ask("/game.wasm", method="HEAD")
        self.assertEqual(response.status, 200)
        self.assertEqual(response.getheader("Content-Length"), "4004")
        self.assertEqual(body, b"")

    def test_nothing_outside_the_folder_nor_hidden(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/sub/../../secret.txt", "/link.txt", "/.stage.json",
                     "/%2e%2e%2fsecret.txt", "/..%5csecret.txt", "/missing.js", "/sub/%00", "/" + "a" * 2000]:
            with self.subTest(path=path):
                response, body = self.ask(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)

    def test_only_get_and_head(self):
        for method in ["POST", "PUT", "DELETE"]:
            with self.subTest(method=method):
                response, _ = self.ask("/index.html", method=method)
                self.assertEqual(response.status, 405)


if __name__ == "__main__":
    unittest.main()
