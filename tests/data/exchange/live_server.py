#!/usr/bin/env python3
"""A loopback HTTP server for the live-scoring upload tests.

live_server.py STATUS DELAY FOLDER: answers every POST with STATUS after
DELAY seconds (STATUS 0: never answers), records each request as
FOLDER/request-N.bin (request line, content type, then the body) and
writes its port to FOLDER/port. Ends by itself after 60 seconds, so a test
that dies never leaves it behind for long.
"""
import http.server
import os
import sys
import threading
import time

status = int(sys.argv[1])
delay = float(sys.argv[2])
folder = sys.argv[3]
count = 0
lock = threading.Lock()


def write_atomically(name, data):
    tmp = os.path.join(folder, name + ".tmp")
    with open(tmp, "wb") as f:
        f.write(data)
    os.rename(tmp, os.path.join(folder, name))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        global count
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        with lock:
            count += 1
            n = count
        head = "%s %s\n%s\n" % (self.command, self.path, self.headers.get("Content-Type", ""))
        write_atomically("request-%d.bin" % n, head.encode("latin-1") + body)
        if status == 0:
            time.sleep(60)
            return
        time.sleep(delay)
        self.send_response(status)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
threading.Timer(60, lambda: os._exit(0)).start()
write_atomically("port", str(server.server_address[1]).encode())
server.serve_forever()
