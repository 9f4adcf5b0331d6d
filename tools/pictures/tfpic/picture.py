"""What a picture is to the pipeline: a name, a size, drawing code and how it ships."""
from tfpic.svg import Canvas


class Picture:
    """One picture: `name` is its frame name in an atlas or its path under the asset root."""

    def __init__(self, name, w, h, draw, fmt="png", ninepatch=None):
        self.name = name
        self.w = w
        self.h = h
        self.draw = draw
        self.fmt = fmt
        self.ninepatch = ninepatch  # cap insets (x, y, width, height) the game stretches it with
        self._body = None

    def body(self):
        """The SVG body, drawn once per process so gradient ids stay stable."""
        if self._body is None:
            c = Canvas(self.w, self.h)
            self.draw(c)
            self._body = c.body()
        return self._body


class Group:
    """A build unit: an atlas (plist + texture) or a set of loose files."""

    def __init__(self, name, pictures, atlas=None, texts=None):
        self.name = name
        self.pictures = pictures
        self.atlas = atlas  # plist path under the asset root, or None for loose files
        self.texts = texts or {}  # text files written beside the pictures: path under the asset root -> content
        self.pose_frames = []  # pictures from elsewhere (the language atlas) that the pose sheets may draw

    def outputs(self):
        files = [self.atlas, self.atlas[:-len(".plist")] + ".png"] if self.atlas else [p.name for p in self.pictures]
        return files + sorted(self.texts)
