"""Every group the build makes: the atlases the loading scene loads by name and the loose files."""
from tfpic.picture import Group
from tfpic.art import tiles, dialogs, language


def groups():
    g = [
        Group("block", tiles.skin_tiles(["black", "pink", "yellow", "violet", "blue", "cyan", "green"]),
              atlas="img/block.plist"),
        Group("block1", tiles.skin_tiles(["littlestara", "littlestarb", "xmas", "xmasnew"]) + tiles.special_tiles(),
              atlas="img/block1.plist"),
        Group("fadeblock", tiles.skin_tiles(["fade0", "fade1", "fade2", "fade3"]), atlas="img/fadeblock.plist"),
        Group("files_tiles", [tiles.xmas_start()]),
        Group("game_2", dialogs.game2_frames(), atlas="img/game_2.plist"),
        Group("files_dialogs", dialogs.files()),
    ]
    for folder in language.FOLDERS:
        g.append(Group("language_" + folder, language.frames(folder),
                       atlas="language/%s/multilanguage.plist" % folder))
    names = [x.name for x in g]
    assert len(names) == len(set(names)), "group names repeat"
    return g
