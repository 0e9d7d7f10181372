"""What the check scripts' tests share: small files of their own, in a folder that lasts as long as the test needs it."""

import contextlib
import pathlib
import tempfile


@contextlib.contextmanager
def written(files):
    """A fresh folder holding each of `files`, a name relative to it and its text, with the folders it needs."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            path = pathlib.Path(folder, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        yield pathlib.Path(folder)
