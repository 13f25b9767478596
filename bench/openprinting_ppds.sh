# Sourced by the benches over Debian's openprinting-ppds: every description
# of the package unpacked into the folder $ppds.
archive=/usr/lib/cups/driver/openprinting-ppds
[ -x "$archive" ] || { echo "openprinting-ppds is not installed" >&2; exit 1; }

# Every description, out of the package's archive at once (its own program
# unpacks the whole archive for each one it hands out).
python3 - "$archive" "$ppds" <<'EOF'
import base64, importlib.machinery, importlib.util, lzma, os, sys
loader = importlib.machinery.SourceFileLoader("archive", sys.argv[1])
archive = importlib.util.module_from_spec(importlib.util.spec_from_loader("archive", loader))
loader.exec_module(archive)
index = archive.load()
data = lzma.decompress(base64.b64decode(index.pop("ARCHIVE").encode("ascii")))
for name, (start, length, *_) in index.items():
    path = os.path.join(sys.argv[2], name.split("/", 1)[1])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data[start:start + length])
EOF

