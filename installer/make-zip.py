"""make-zip.py ZIP FILE...: a zip of the files given, by their names alone, that is the same bytes
for the same files: members in sorted order, each dated SOURCE_DATE_EPOCH (or 1980-01-01 when it
is not set) and marked as made on a DOS system with no owner or permissions of the build machine."""
import os
import sys
import time
import zipfile

archive, *files = sys.argv[1:]
epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
date = time.gmtime(max(epoch, 315532800))[:6]  # a zip cannot hold a date before 1980

partial = archive + ".part"
with zipfile.ZipFile(partial, "w") as zip_file:
    for path in sorted(files, key=os.path.basename):
        member = zipfile.ZipInfo(os.path.basename(path), date_time=date)
        member.compress_type = zipfile.ZIP_DEFLATED
        member.create_system = 0
        with open(path, "rb") as source:
            zip_file.writestr(member, source.read(), compresslevel=9)
os.replace(partial, archive)
