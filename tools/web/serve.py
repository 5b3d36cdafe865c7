#!/usr/bin/env python3
"""Serves the game's page (build-web/) on 127.0.0.1 and prints its address.

    tools/web/serve.py FOLDER [--port N]   (0: any free port)

The WebAssembly goes out as application/wasm (the browser compiles it while it
arrives), and nothing is cached by the browser's own cache: the service worker
keeps the page's files for playing offline.
"""
import argparse
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):  # quiet: the address is what matters
        pass


def serve(folder, port, on_ready=None):
    handler = functools.partial(PageHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    if on_ready:
        on_ready(server)
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    server = serve(args.folder, args.port)
    print(f"Clayspin is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
