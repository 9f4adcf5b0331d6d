# Hostile seeds the fuzz runs start from besides the shipped files: nesting far past any reader's depth
# limit and counts at the top of the int range. Made at configure time (megabytes of brackets do not belong
# in the repository); the targets name the folders under ${TF_FUZZ_SEEDS}.

# Nesting: a million arrays (the shape that overflowed a recursive parser), objects in objects, and deep
# nesting inside a member a reader looks at.
string(REPEAT "[" 1000000 _deep_arrays)
tf_fuzz_seed(json_deep arrays.json "${_deep_arrays}")
string(REPEAT "{\"a\":" 200000 _deep_objects)
tf_fuzz_seed(json_deep objects.json "${_deep_objects}")
string(REPEAT "[{\"k\":" 100000 _deep_mixed)
tf_fuzz_seed(json_deep in_member.json "{\"chapters\":[{\"periods\":" "${_deep_mixed}")

# Counts and sizes at INT_MAX (and past it), where a list sized by the count would take gigabytes.
set(_max 2147483647)
tf_fuzz_seed(json_counts init.json
  "{\"revive_max_times\":${_max},\"revive_diamond_cost\":[5,10,20],"
  "\"lottery_reward_count\":${_max},\"lottery_reward_type\":[1,2],\"lottery_reward_val\":[10,20],"
  "\"revive_downtime_sec\":${_max},\"gold_for_signin_max\":${_max},\"revive_score_least\":-${_max}}")
tf_fuzz_seed(json_counts song.json
  "{\"chapters\":[{\"bpm\":1e30,\"baseBeats\":${_max},\"periods\":[{\"main\":\"c1[L],d1[L]\",\"second\":\"\"}]},"
  "{\"bpm\":-${_max},\"baseBeats\":-${_max},\"periods\":[]}]}")
tf_fuzz_seed(json_counts levels.json "[{\"upgrade_xp\":${_max},\"max_xp\":${_max},\"star1_xp\":${_max},\"score_xp\":1e308}]")
tf_fuzz_seed(json_counts past_int.json "{\"lottery_reward_count\":99999999999999999999,\"revive_max_times\":1e300}")
