#!/usr/bin/env python3
"""Serves the browser build's site (build/web/site) on 127.0.0.1, sending the precompressed copy of a
file (NAME.br or NAME.gz, made by web.sh) with its Content-Encoding when the browser accepts it.

    scripts/serve_web.py SITE_DIR PORT

Only files inside SITE_DIR are served (the standard handler's path mapping), and only on the loopback
address. The page, its script and the service worker are never taken from a stale HTTP cache; the
service worker keeps the versioned site itself."""
import http.server
import os
import sys

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream", ".js": "text/javascript",
         ".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json",
         ".png": "image/png", ".json": "application/json"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix) and os.path.isfile(path):
                return self.send_file(path, path + suffix, encoding)
        if os.path.isfile(path):
            return self.send_file(path, path, None)
        return super().send_head()

    def send_file(self, path, body_path, encoding):
        try:
            body = open(body_path, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args))


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=site, **k)
    http.server.ThreadingHTTPServer(("127.0.0.1", port), handler).serve_forever()


if __name__ == "__main__":
    main()
